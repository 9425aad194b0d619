#pragma once
// The local SDK's rewarded ad: a short timed screen with a countdown. Watching it to the end
// grants the reward and the screen closes by itself; skipping closes it without one.
#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

struct RewardAdFormRequest {
    float seconds = 5.0f;
    std::function<void()> onShown;
    std::function<void()> onRewardVerified;
    std::function<void()> onComplete;
    std::function<void()> onSkipped;
    std::function<void()> onClosed;
};

class RewardAdForm : public framework::UIFormLogic {
public:
    static constexpr const char* kAssetName = "UI/RewardAdForm";
    // How long the finished ad stays before it closes itself.
    static constexpr float kCloseDelay = 1.0f;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Text> skipText;
    engine::Ref<engine::Image> progressImage;  // fills from the left as the ad plays

    void OnInit(framework::UserData& userData) override;
    void OnOpen(framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, framework::UserData& userData) override;
    void OnSkipButtonClick();

    template <class B>
    static void Describe(B& t) {
        t.Field("titleText", &RewardAdForm::titleText).Field("bodyText", &RewardAdForm::bodyText);
        t.Field("countdownText", &RewardAdForm::countdownText).Field("skipText", &RewardAdForm::skipText);
        t.Field("progressImage", &RewardAdForm::progressImage);
        t.Method("OnSkipButtonClick", &RewardAdForm::OnSkipButtonClick);
    }

private:
    void Finish();
    void ShowCountdown();
    void Leave();

    RewardAdFormRequest request_;
    float remaining_ = 0.0f;
    float closeIn_ = 0.0f;
    bool finished_ = false;
    bool leaving_ = false;
    bool closedSent_ = false;
};

}  // namespace Kilnvale
