#pragma once
// The shelf screen, opened from the menu: every kept piece as it came out of the kiln, newest
// first, scrolled by dragging. Tapping a piece opens it large, turned by dragging, with its name,
// grade, badge, money and date, and buttons to star it, delete it (after asking) and export it.
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Language.h"
#include "framework/runtime/UIFormLogic.h"
#include "game/hud/LocalizedText.h"
#include "game/shelf/Piece.h"

namespace Kilnvale {

class ShelfStage;
class Shelf;

class ShelfForm : public framework::UIFormLogic {
public:
    static constexpr float kTopInset = 0.13f;     // of the screen, kept for the title bar
    static constexpr float kDetailInset = 0.46f;  // of the screen, taken by the piece's card

    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> emptyNote;
    engine::Ref<engine::Text> labelPrototype;  // copied for each piece's name under it
    engine::Ref<engine::GameObject> detail;
    engine::Ref<engine::Text> detailName;
    engine::Ref<engine::Text> detailDate;
    engine::Ref<engine::Text> detailCost;
    engine::Ref<engine::Text> detailPrice;
    engine::Ref<engine::Text> detailRevenue;
    engine::Ref<engine::Image> detailGrade;
    engine::Ref<engine::Image> detailBadge;
    engine::Ref<LocalizedText> starLabel;
    engine::Ref<engine::Text> message;
    std::vector<std::shared_ptr<engine::Sprite>> gradeSprites;  // by TeapotResult
    std::vector<std::shared_ptr<engine::Sprite>> badgeSprites;  // by TeapotEvaluate

    ShelfForm();
    ~ShelfForm() override;

    void OnOpen(framework::UserData& userData) override;
    void OnClose(bool isShutdown, framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // From the drag surface behind the buttons.
    void OnSurfaceDrag(const engine::Vec2& delta);
    void OnSurfaceClick(const engine::Vec2& position);

    void OnBackButtonClick();
    void OnStarButtonClick();
    void OnDeleteButtonClick();
    void OnExportGlbClick();
    void OnExportStlClick();
    void OnExportPngClick();

    // The piece shown large, none on the shelf itself.
    const Piece* OpenedPiece() const;
    void OpenPiece(int index);
    int PieceCount() const;

    template <class B>
    static void Describe(B& t) {
        t.Field("countText", &ShelfForm::countText).Field("emptyNote", &ShelfForm::emptyNote);
        t.Field("labelPrototype", &ShelfForm::labelPrototype).Field("detail", &ShelfForm::detail);
        t.Field("detailName", &ShelfForm::detailName).Field("detailDate", &ShelfForm::detailDate);
        t.Field("detailCost", &ShelfForm::detailCost).Field("detailPrice", &ShelfForm::detailPrice);
        t.Field("detailRevenue", &ShelfForm::detailRevenue).Field("detailGrade", &ShelfForm::detailGrade);
        t.Field("detailBadge", &ShelfForm::detailBadge).Field("starLabel", &ShelfForm::starLabel);
        t.Field("message", &ShelfForm::message).Field("gradeSprites", &ShelfForm::gradeSprites);
        t.Field("badgeSprites", &ShelfForm::badgeSprites);
        t.Method("OnBackButtonClick", &ShelfForm::OnBackButtonClick);
        t.Method("OnStarButtonClick", &ShelfForm::OnStarButtonClick);
        t.Method("OnDeleteButtonClick", &ShelfForm::OnDeleteButtonClick);
        t.Method("OnExportGlbClick", &ShelfForm::OnExportGlbClick);
        t.Method("OnExportStlClick", &ShelfForm::OnExportStlClick);
        t.Method("OnExportPngClick", &ShelfForm::OnExportPngClick);
    }

private:
    void Rebuild();
    // The pieces' names and the opened piece's card, in the reader's language.
    void WriteTexts();
    void ShowDetail();
    void PlaceLabels();
    void Export(int format);
    void DeleteOpened();
    std::string Localized(const char* key) const;

    engine::Ref<engine::GameObject> hiddenMenu_;
    std::unique_ptr<ShelfStage> stage_;
    std::vector<engine::Ref<engine::Text>> labels_;
    std::string openedId_;
    framework::Language written_ = framework::Language::Unspecified;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace Kilnvale
