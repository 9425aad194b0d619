#pragma once
// The seal form (204): the player picks a maker's mark (previewed on the teapot's bottom),
// confirms it, then presses and holds the press button while the stamp sinks and the timing bar
// fills. The release grades the press: low retries, mid and high apply the mark and finish.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "framework/runtime/UIFormLogic.h"
#include "game/teapot/CommonPressButton.h"
#include "game/teapot/CustomProgress.h"
#include "game/teapot/CustomSelector.h"
#include "game/teapot/Seal.h"

namespace Kilnvale {

class SealForm : public framework::UIFormLogic {
public:
    engine::Ref<CustomSelector> selector;
    engine::Ref<CustomProgress> progress;
    engine::Ref<engine::GameObject> pressTip;
    engine::Ref<engine::GameObject> tipMessage;
    engine::Ref<engine::GameObject> resultTip;
    engine::Ref<engine::Animation> tipAnim;
    engine::Ref<CommonPressButton> pressButton;
    engine::Ref<engine::GameObject> pressLight;
    engine::Ref<engine::Image> resultBg;
    engine::Ref<engine::Image> resultWord;
    std::vector<std::shared_ptr<engine::Sprite>> resultBgFrame;    // [0] mid, [1] low and high
    std::vector<std::shared_ptr<engine::Sprite>> resultWordFrame;  // low, mid, high
    std::vector<std::shared_ptr<engine::Texture>> sealIcons;
    std::vector<std::shared_ptr<engine::Texture>> pressTexture;  // [0] released, [1] pressed
    std::vector<std::shared_ptr<engine::Material>> sealMat;      // by option index

    void OnInit(framework::UserData& userData) override;

    void Select(CustomSelectorOption* option, bool submit);
    void Submit();
    void SetPressStage();
    void SetIsPressDone(bool pressDone);
    void pressEnd();
    void ShowTips(bool show);
    void ResetResultTip();

    int CurrIndex() const { return currIndex; }
    bool PressStage() const { return pressStage; }
    Seal* Stamp() const { return seal.Get(); }

    template <class B>
    static void Describe(B& t) {
        t.Field("selector", &SealForm::selector).Field("progress", &SealForm::progress);
        t.Field("pressTip", &SealForm::pressTip).Field("tipMessage", &SealForm::tipMessage);
        t.Field("resultTip", &SealForm::resultTip).Field("tipAnim", &SealForm::tipAnim);
        t.Field("pressButton", &SealForm::pressButton).Field("pressLight", &SealForm::pressLight);
        t.Field("resultBg", &SealForm::resultBg).Field("resultWord", &SealForm::resultWord);
        t.Field("resultBgFrame", &SealForm::resultBgFrame).Field("resultWordFrame", &SealForm::resultWordFrame);
        t.Field("sealIcons", &SealForm::sealIcons).Field("pressTexture", &SealForm::pressTexture);
        t.Field("sealMat", &SealForm::sealMat);
    }

private:
    // The first game's hand: which mark to choose, then hold the button and when to let go.
    void ShowGuide();
    void pressStart();
    void onPressResult();
    void finishSeal();
    void ShowResult(std::size_t word, std::size_t background);
    void SetPressLook(std::size_t texture, float scale);
    void StopPressSound();
    std::shared_ptr<engine::Material> CurrentMaterial() const;

    int currIndex = 0;
    bool pressStage = false;
    engine::Ref<Seal> seal;
    std::optional<int> soundId;
};

}  // namespace Kilnvale
