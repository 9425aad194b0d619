/*
 * Answers the device's real-name check from the saved settings or, when they ask for it, through a
 * window. CheckDeviceRealName picks one of four outcomes and hands it to the timer service; only
 * the last one goes on to Ask, whose window callbacks store the answer and fire the result events.
 * The stored answer is what lets later checks skip the window.
 */
#include "game/publisher/LocalRealName.h"

#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/UIComponent.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/RealNameForm.h"

namespace Kilnvale {

using PublisherSetting::Settings;

void LocalRealName::Awake() {
    framework::SettingComponent* settings = Settings();
    const int limit = settings ? settings->GetInt(PublisherSetting::AntiAddictionSeconds, 0) : 0;
    // With the key missing or at 0 no timer is made; a value of 3600 fires the event 3600 seconds
    // after Awake.
    if (limit > 0)
        engine::Engine::Current().Timers().Schedule(this, static_cast<float>(limit),
                                                    [this] { onAntiAddiction.Fire(); });
}

void LocalRealName::CheckDeviceRealName() {
    framework::SettingComponent* settings = Settings();
    auto& timers = engine::Engine::Current().Timers();
    const bool ask = settings && settings->GetInt(PublisherSetting::AskRealName, 0) == 1;
    if (!ask) {
        timers.Schedule(this, 0.0f, [this] { onCheckDeviceSuccess.Fire(true, true); });
        return;
    }
    if (settings->GetInt(PublisherSetting::RealNameVerified, 0) == 1) {
        const bool adult = settings->GetInt(PublisherSetting::RealNameAdult, 0) == 1;
        timers.Schedule(this, 0.0f, [this, adult] { onCheckDeviceSuccess.Fire(adult, true); });
        return;
    }
    if (!framework::GameFrameworkEntry::GetComponent<framework::UIComponent>()) {
        timers.Schedule(this, 0.0f, [this] { onCheckDeviceFail.Fire(-2, "the real-name window cannot be shown"); });
        return;
    }
    timers.Schedule(this, 0.0f, [this] {
        // The unverified answer goes out before the window opens, so a listener's state is already
        // false when the player's own answer arrives.
        onCheckDeviceSuccess.Fire(false, false);
        Ask();
    });
}

void LocalRealName::Ask() {
    auto* ui = framework::GameFrameworkEntry::GetComponent<framework::UIComponent>();
    if (!ui) return;
    RealNameFormRequest request;
    // The window may outlive this component: the answer is stored either way, but the event fires
    // only while the component still exists.
    request.onAnswer = [self = engine::Ref<LocalRealName>(this)](bool isAdult) {
        if (framework::SettingComponent* settings = Settings()) {
            settings->SetInt(PublisherSetting::RealNameVerified, 1);
            settings->SetInt(PublisherSetting::RealNameAdult, isAdult ? 1 : 0);
            PublisherSetting::SaveIfPersistent(settings);
        }
        if (self) self->onRealNameSuccess.Fire(isAdult, nullptr);
    };
    request.onLater = [self = engine::Ref<LocalRealName>(this)] {
        if (self) self->onRealNameFail.Fire(-1, "real-name verification was not completed");
    };
    ui->OpenUIForm(RealNameForm::kAssetName, "Dialog", 50, request);
}

}  // namespace Kilnvale
