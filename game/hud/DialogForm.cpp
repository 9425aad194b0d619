/*
 * Fills the dialog from a copy of the caller's parameters and turns a button press into at most
 * one action. OnOpen picks the button row by mode and sets its labels; the click handlers pass
 * their action to Answer, which closes the form before running it. OnClose empties the parameters
 * again.
 */
#include "game/hud/DialogForm.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/runtime/DataComponents.h"
#include "game/flow/GameEntry.h"

namespace Kilnvale {

namespace {
// The caller's text wins; with no localization component an empty text stays empty.
std::string TextOr(const std::string& text, const char* key) {
    if (!text.empty() || !GameEntry::Localization) return text;
    return GameEntry::Localization->GetString(key);
}

void SetLabel(const std::vector<engine::Ref<engine::Text>>& labels, std::size_t index, const std::string& text) {
    if (index < labels.size() && labels[index]) labels[index]->text = text;
}
}  // namespace

void DialogForm::OnOpen(framework::UserData& userData) {
    framework::UIFormLogic::OnOpen(userData);
    answered_ = false;
    const DialogParams* params = framework::UserDataAs<DialogParams>(userData);
    // Missing parameters still open a dialog: empty title and message, mode 1, no actions.
    if (!params) {
        engine::Log::Warning("The dialog form was opened without dialog parameters.");
        params_ = DialogParams{};
    } else {
        params_ = *params;
    }
    // The mode must be in range before it becomes an index: mode 0 would turn into a huge unsigned
    // row number below.
    if (params_.Mode < 1 || params_.Mode > 3) {
        engine::Log::Warning("Dialog mode " + std::to_string(params_.Mode) + " is not 1, 2 or 3; showing mode 1.");
        params_.Mode = 1;
    }
    if (titleText) titleText->text = params_.Title;
    if (messageText) messageText->text = params_.Message;
    const auto row = static_cast<std::size_t>(params_.Mode - 1);
    for (std::size_t i = 0; i < modeObjects.size(); ++i)
        if (modeObjects[i]) modeObjects[i]->SetActive(i == row);
    SetLabel(confirmTexts, row, TextOr(params_.ConfirmText, "Dialog.ConfirmButton"));
    SetLabel(cancelTexts, row, TextOr(params_.CancelText, "Dialog.CancelButton"));
    SetLabel(otherTexts, row, TextOr(params_.OtherText, "Dialog.OtherButton"));
}

void DialogForm::OnClose(bool isShutdown, framework::UserData& userData) {
    // The actions may hold on to their opener; let go of them with the dialog.
    params_ = DialogParams{};
    framework::UIFormLogic::OnClose(isShutdown, userData);
}

void DialogForm::Answer(const DialogParams::Action& action) {
    if (answered_) return;
    answered_ = true;
    // Keep what the action needs: closing clears the parameters.
    DialogParams::Action run = action;
    framework::UserData data = params_.UserData;
    Close();
    // A button without an action just closes the dialog.
    if (run) run(data);
}

}  // namespace Kilnvale
