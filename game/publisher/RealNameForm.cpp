/*
 * Fills the window's texts when it opens and passes the player's choice back through the callbacks
 * in the request. Both ways out, Answer and the later button, share answered_, so one opening runs
 * at most one callback and further clicks do nothing.
 */
#include "game/publisher/RealNameForm.h"

#include "game/publisher/FormText.h"
#include "game/publisher/PublisherTexts.h"

namespace Kilnvale {

void RealNameForm::OnOpen(framework::UserData& userData) {
    UIFormLogic::OnOpen(userData);
    answered_ = false;
    const RealNameFormRequest* request = framework::UserDataAs<RealNameFormRequest>(userData);
    request_ = request ? *request : RealNameFormRequest{};
    SetFormText(titleText, PublisherTexts::Get("Publisher.RealName.Title"));
    SetFormText(bodyText, PublisherTexts::Get("Publisher.RealName.Body"));
    SetFormText(adultText, PublisherTexts::Get("Publisher.RealName.Adult"));
    SetFormText(minorText, PublisherTexts::Get("Publisher.RealName.Minor"));
    SetFormText(laterText, PublisherTexts::Get("Publisher.RealName.Later"));
}

void RealNameForm::Answer(bool isAdult) {
    if (answered_) return;
    answered_ = true;
    // The callback is copied out before Close, so it can still be called if closing or reopening
    // the form changes request_.
    auto onAnswer = request_.onAnswer;
    Close();
    if (onAnswer) onAnswer(isAdult);
}

void RealNameForm::OnLaterButtonClick() {
    if (answered_) return;
    answered_ = true;
    auto onLater = request_.onLater;
    Close();
    if (onLater) onLater();
}

}  // namespace Kilnvale
