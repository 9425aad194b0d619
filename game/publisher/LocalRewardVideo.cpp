/*
 * Plays a rewarded ad with three flags: loading is a timer, and showing opens a window whose
 * callbacks become the component's events. A load must finish before a show, and each show uses up
 * the loaded ad, so the next one needs another load.
 */
#include "game/publisher/LocalRewardVideo.h"

#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "framework/runtime/UIComponent.h"
#include "game/publisher/RewardAdForm.h"

namespace Kilnvale {

void LocalRewardVideo::Load() {
    if (loading_ || ready_) return;
    auto& timers = engine::Engine::Current().Timers();
    if (androidAdId.empty() && iOSAdId.empty()) {
        timers.Schedule(this, 0.0f, [this] { onLoadError.Fire(-1, "no ad unit id"); });
        return;
    }
    loading_ = true;
    timers.Schedule(this, kLoadSeconds, [this] {
        loading_ = false;
        ready_ = true;
        onLoaded.Fire();
        onCached.Fire();
    });
}

void LocalRewardVideo::Show() {
    if (showing_) return;
    auto& timers = engine::Engine::Current().Timers();
    auto* ui = framework::GameFrameworkEntry::GetComponent<framework::UIComponent>();
    if (!ready_ || !ui) {
        // Both texts are string literals, so the delayed lambda can keep the bare pointer.
        const char* reason = ready_ ? "the ad window cannot be shown" : "no ad is ready";
        timers.Schedule(this, 0.0f, [this, reason] { onShowFail.Fire(-2, reason); });
        return;
    }
    // Cleared before the window opens, so the next Load can already run while this ad plays;
    // showing_ blocks a second window until onClosed.
    ready_ = false;
    showing_ = true;
    const engine::Ref<LocalRewardVideo> self(this);
    RewardAdFormRequest request;
    request.seconds = adSeconds;
    request.onShown = [self] {
        if (self) self->onShow.Fire();
    };
    request.onRewardVerified = [self] {
        if (self) self->onRewardVerify.Fire(true, 1.0f, self->rewardName);
    };
    request.onComplete = [self] {
        if (self) self->onVideoComplete.Fire();
    };
    request.onSkipped = [self] {
        if (self) self->onSkippedVideo.Fire();
    };
    request.onClosed = [self] {
        if (!self) return;
        // Cleared before the event, so a handler may call Show again at once.
        self->showing_ = false;
        self->onClosed.Fire();
    };
    ui->OpenUIForm(RewardAdForm::kAssetName, "Dialog", 50, request);
}

}  // namespace Kilnvale
