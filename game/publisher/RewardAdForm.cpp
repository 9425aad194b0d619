/*
 * Runs a timed screen through three states: counting down, finished and waiting to close, and
 * leaving. OnOpen resets them, OnUpdate moves them on, and the callbacks in the request tell the
 * opener of each stage. A full watch reports onRewardVerified, onComplete and then onClosed; an
 * early skip reports onSkipped and then onClosed. One button serves as skip and, once the ad has
 * finished, as close.
 */
#include "game/publisher/RewardAdForm.h"

#include <algorithm>
#include <cmath>

#include "game/publisher/FormText.h"
#include "game/publisher/PublisherTexts.h"

namespace Kilnvale {

void RewardAdForm::OnInit(framework::UserData& userData) {
    UIFormLogic::OnInit(userData);
    // Set here: an image's "type" cannot be written in content, where the key names the component.
    if (engine::Image* bar = progressImage.Get()) {
        bar->type = engine::ImageType::Filled;
        bar->fillMethod = engine::FillMethod::Horizontal;
        bar->fillOrigin = 0;
    }
}

void RewardAdForm::OnOpen(framework::UserData& userData) {
    UIFormLogic::OnOpen(userData);
    const RewardAdFormRequest* request = framework::UserDataAs<RewardAdFormRequest>(userData);
    request_ = request ? *request : RewardAdFormRequest{};
    // A negative length counts as zero, and the ad then finishes on its first update.
    remaining_ = std::max(request_.seconds, 0.0f);
    closeIn_ = 0.0f;
    finished_ = false;
    leaving_ = false;
    closedSent_ = false;
    SetFormText(titleText, PublisherTexts::Get("Publisher.RewardAd.Title"));
    SetFormText(bodyText, PublisherTexts::Get("Publisher.RewardAd.Body"));
    SetFormText(skipText, PublisherTexts::Get("Publisher.RewardAd.Skip"));
    ShowCountdown();
    if (request_.onShown) request_.onShown();
}

void RewardAdForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    if (leaving_) return;
    // An ad plays in real time, whatever the game speed.
    if (finished_) {
        closeIn_ -= realElapseSeconds;
        if (closeIn_ <= 0.0f) Leave();
        return;
    }
    remaining_ -= realElapseSeconds;
    if (remaining_ <= 0.0f) {
        Finish();
        return;
    }
    ShowCountdown();
}

void RewardAdForm::ShowCountdown() {
    // The 1 only avoids a division by zero when seconds is 0 or less. With 5 seconds in all and
    // 3.2 left, the bar is 0.36 full and the text shows 4; rounding up keeps 0 off the screen
    // while time remains.
    const float total = request_.seconds > 0.0f ? request_.seconds : 1.0f;
    if (engine::Image* bar = progressImage.Get()) bar->fillAmount = std::clamp(1.0f - remaining_ / total, 0.0f, 1.0f);
    SetFormText(countdownText,
                PublisherTexts::Format("Publisher.RewardAd.Countdown", static_cast<int>(std::ceil(remaining_))));
}

void RewardAdForm::Finish() {
    // Set before the callbacks run, so from here on a click on the button closes without reporting
    // a skip.
    finished_ = true;
    remaining_ = 0.0f;
    closeIn_ = kCloseDelay;
    if (engine::Image* bar = progressImage.Get()) bar->fillAmount = 1.0f;
    SetFormText(countdownText, PublisherTexts::Get("Publisher.RewardAd.Done"));
    SetFormText(skipText, PublisherTexts::Get("Publisher.RewardAd.Close"));
    if (request_.onRewardVerified) request_.onRewardVerified();
    if (request_.onComplete) request_.onComplete();
}

void RewardAdForm::OnSkipButtonClick() {
    if (leaving_) return;
    if (!finished_ && request_.onSkipped) request_.onSkipped();
    Leave();
}

void RewardAdForm::Leave() {
    leaving_ = true;
    Close();
}

void RewardAdForm::OnClose(bool isShutdown, framework::UserData& userData) {
    UIFormLogic::OnClose(isShutdown, userData);
    // The flag limits onClosed to one report per opening, whichever way the form was closed.
    if (closedSent_) return;
    closedSent_ = true;
    if (request_.onClosed) request_.onClosed();
}

}  // namespace Kilnvale
