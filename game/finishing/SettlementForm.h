#pragma once
// The settlement screen, part of the settlement scene: it values the finished piece from the
// result band of this game (grade, badge, name, cost, price, revenue), reveals its label and seal
// shortly after, and its continue control ends the play-through.
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/runtime/UIFormLogic.h"
#include "game/finishing/SettlementLedger.h"
#include "game/flow/LevelResultConfig.h"

namespace Kilnvale {

class SettlementForm : public framework::UIFormLogic {
public:
    static constexpr float kLabelDelay = 1.0f;
    static constexpr float kSealDelay = 1.3f;

    engine::Ref<engine::GameObject> resultSeal;
    engine::Ref<engine::GameObject> resultLabel;
    engine::Ref<engine::Text> teapotName;
    engine::Ref<engine::Transform> showParent;  // one direct child per showcase piece
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> revenueText;
    engine::Ref<engine::Image> resultImg;
    engine::Ref<engine::Image> evaluateImg;
    std::vector<std::shared_ptr<engine::Sprite>> resultTexture;    // by TeapotResult
    std::vector<std::shared_ptr<engine::Sprite>> evaluateTexture;  // by TeapotEvaluate
    engine::Ref<engine::RawImage> bgImage;
    engine::Ref<engine::RawImage> titleImage;
    std::shared_ptr<engine::Texture> failedBg;
    std::shared_ptr<engine::Texture> failedTitle;  // the kiln spoiled the piece
    std::shared_ptr<engine::Texture> rejectTitle;  // the throw was too poor, the firing was not to blame
    engine::Color decColor{0.8f, 0.25f, 0.2f, 1.0f};
    engine::Color zeroColor{0.45f, 0.4f, 0.35f, 1.0f};
    engine::Color addColor{0.25f, 0.6f, 0.3f, 1.0f};

    void StartSettlement();
    void StartSeal();
    // Bound to the continue control: game over.
    void Submit();

    // The band shown, none when there was nothing to show.
    const LevelResultConfig* ShownBand() const { return shown_; }
    // What the screen writes for its band in a language (the summary line reads the Chinese one).
    std::optional<SettlementLedger> Ledger(framework::Language language) const;
    // The revenue's colour for a reader: gain in red and loss in green for Chinese readers, as
    // the content's colours are named; the other way round for everyone else.
    engine::Color RevenueColor(float revenue, framework::Language language) const;

    template <class B>
    static void Describe(B& t) {
        t.Field("resultSeal", &SettlementForm::resultSeal)
            .Field("resultLabel", &SettlementForm::resultLabel)
            .Field("teapotName", &SettlementForm::teapotName)
            .Field("showParent", &SettlementForm::showParent)
            .Field("costText", &SettlementForm::costText)
            .Field("priceText", &SettlementForm::priceText)
            .Field("revenueText", &SettlementForm::revenueText)
            .Field("resultImg", &SettlementForm::resultImg)
            .Field("evaluateImg", &SettlementForm::evaluateImg)
            .Field("resultTexture", &SettlementForm::resultTexture)
            .Field("evaluateTexture", &SettlementForm::evaluateTexture)
            .Field("bgImage", &SettlementForm::bgImage)
            .Field("titleImage", &SettlementForm::titleImage)
            .Field("failedBg", &SettlementForm::failedBg)
            .Field("failedTitle", &SettlementForm::failedTitle)
            .Field("rejectTitle", &SettlementForm::rejectTitle)
            .Field("decColor", &SettlementForm::decColor)
            .Field("zeroColor", &SettlementForm::zeroColor)
            .Field("addColor", &SettlementForm::addColor);
        t.Method("Submit", &SettlementForm::Submit).Method("StartSettlement", &SettlementForm::StartSettlement);
        t.Method("StartSeal", &SettlementForm::StartSeal);
    }

protected:
    // The scene content starts the screen; it never goes through the form framework's open.
    void Start() override;
    // A language switch rewrites the name and the money at once.
    void Update() override;

private:
    void Open();
    void Show(const LevelResultConfig& band);
    void WriteTexts();
    // This game's band; without one the level's reject band, else none (logged).
    static const LevelResultConfig* ResultBand();
    static void Reveal(const engine::Ref<engine::GameObject>& object);
    static std::shared_ptr<engine::Sprite> Entry(const std::vector<std::shared_ptr<engine::Sprite>>& list, int index,
                                                 const char* field);

    const LevelResultConfig* shown_ = nullptr;
    framework::Language written_ = framework::Language::Unspecified;
};

}  // namespace Kilnvale
