/*
 * Fills the window's texts from the request it is opened with and passes the player's first answer
 * back through callbacks. Later clicks do nothing until the window is opened again.
 */
#include "game/publisher/PrivacyForm.h"

#include "game/publisher/FormText.h"
#include "game/publisher/PublisherTexts.h"

namespace Kilnvale {

void PrivacyForm::OnOpen(framework::UserData& userData) {
    UIFormLogic::OnOpen(userData);
    answered_ = false;
    const PrivacyFormRequest* request = framework::UserDataAs<PrivacyFormRequest>(userData);
    // Without a matching request the texts still appear, but the buttons have no callback to run.
    request_ = request ? *request : PrivacyFormRequest{};
    SetFormText(titleText, PublisherTexts::Get("Publisher.Privacy.Title"));
    SetFormText(bodyText, PublisherTexts::Get("Publisher.Privacy.Body"));
    SetFormText(fileText, PublisherTexts::Format("Publisher.Privacy.File", request_.recordFile));
    SetFormText(agreeText, PublisherTexts::Get("Publisher.Privacy.Agree"));
    SetFormText(declineText, PublisherTexts::Get("Publisher.Privacy.Decline"));
    if (request_.onShown) request_.onShown();
}

void PrivacyForm::OnAgreeButtonClick() {
    if (answered_) return;
    answered_ = true;
    // Copied first, so the call after Close does not depend on what closing does to request_.
    auto onAgree = request_.onAgree;
    Close();
    if (onAgree) onAgree();
}

void PrivacyForm::OnDeclineButtonClick() {
    if (answered_) return;
    answered_ = true;
    if (request_.onDecline) request_.onDecline();
}

}  // namespace Kilnvale
