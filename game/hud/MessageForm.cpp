/*
 * Fills the two labels from the MessageData passed in at opening; without that data the labels
 * keep the text they had.
 */
#include "game/hud/MessageForm.h"

#include "game/hud/MessageData.h"

namespace Kilnvale {

void MessageForm::OnOpen(framework::UserData& userData) {
    framework::UIFormLogic::OnOpen(userData);
    const MessageData* data = framework::UserDataAs<MessageData>(userData);
    if (!data) return;
    if (titleText) titleText->text = data->MTip();
    if (contentText) contentText->text = data->MContent();
}

}  // namespace Kilnvale
