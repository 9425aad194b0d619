#pragma once
// The confirmation dialog (form 1), opened with DialogParams. The content has one button row per
// mode; the row of the requested mode is shown, the others hidden. A button closes the dialog
// and then runs its action.
#include <vector>

#include "engine/ui/Text.h"
#include "framework/runtime/UIFormLogic.h"
#include "game/hud/DialogParams.h"

namespace Kilnvale {

class DialogForm : public framework::UIFormLogic {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    // Index mode - 1: the button row, and the labels of its buttons (none where a row has no such button).
    std::vector<engine::Ref<engine::GameObject>> modeObjects;
    std::vector<engine::Ref<engine::Text>> confirmTexts;
    std::vector<engine::Ref<engine::Text>> cancelTexts;
    std::vector<engine::Ref<engine::Text>> otherTexts;

    int DialogMode() const { return params_.Mode; }

    void OnOpen(framework::UserData& userData) override;
    void OnClose(bool isShutdown, framework::UserData& userData) override;

    void OnConfirmButtonClick() { Answer(params_.OnClickConfirm); }
    void OnCancelButtonClick() { Answer(params_.OnClickCancel); }
    void OnOtherButtonClick() { Answer(params_.OnClickOther); }

    template <class B>
    static void Describe(B& t) {
        t.Field("titleText", &DialogForm::titleText).Field("messageText", &DialogForm::messageText);
        t.Field("modeObjects", &DialogForm::modeObjects).Field("confirmTexts", &DialogForm::confirmTexts);
        t.Field("cancelTexts", &DialogForm::cancelTexts).Field("otherTexts", &DialogForm::otherTexts);
        t.Method("OnConfirmButtonClick", &DialogForm::OnConfirmButtonClick);
        t.Method("OnCancelButtonClick", &DialogForm::OnCancelButtonClick);
        t.Method("OnOtherButtonClick", &DialogForm::OnOtherButtonClick);
    }

private:
    void Answer(const DialogParams::Action& action);

    DialogParams params_;
    bool answered_ = false;  // one answer per opening, even while the dialog fades out
};

}  // namespace Kilnvale
