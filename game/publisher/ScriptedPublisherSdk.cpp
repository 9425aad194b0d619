/*
 * Stands in for the publisher SDK by writing each interface call into calls as text and answering
 * from values the test has set. Core starts and device checks answer later, through engine timers;
 * privacy notices wait until the test triggers them. The two components it adds to a host object
 * write into the same record, which they reach through a weak link to self_. That link lets them
 * outlive the SDK object: their calls are then no longer recorded, and a device check gets no
 * answer.
 */
#include "game/publisher/ScriptedPublisherSdk.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "game/publisher/SdkJsonWriter.h"

namespace Kilnvale {

namespace {
const char* Flag(bool value) { return value ? "true" : "false"; }

// Gives null both when the shared cell is gone and when the destructor has emptied it, so callers
// need a single test.
ScriptedPublisherSdk* Lock(const std::weak_ptr<ScriptedPublisherSdk*>& weak) {
    auto p = weak.lock();
    return p ? *p : nullptr;
}
}  // namespace

ScriptedPublisherSdk::ScriptedPublisherSdk() : self_(std::make_shared<ScriptedPublisherSdk*>(this)) {}

// Emptying the cell also covers a component that holds a locked copy at this moment, which would
// otherwise keep a dangling pointer alive.
ScriptedPublisherSdk::~ScriptedPublisherSdk() { *self_ = nullptr; }

// A new call replaces the failures still left and does not add to them. With times 2, the next two
// core starts fail and the third succeeds.
void ScriptedPublisherSdk::FailCoreStarts(int times, int errorCode, std::string errorMessage) {
    failuresLeft_ = times;
    failureCode_ = errorCode;
    failureMessage_ = std::move(errorMessage);
}

// Compares the whole recorded text, arguments included: "ReportLogin" does not count an entry
// "ReportLogin(phone,true)".
int ScriptedPublisherSdk::CallCount(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ScriptedPublisherSdk::StartCore(engine::Component* owner, CoreSuccess onSuccess, CoreFailure onFailure) {
    calls.push_back("StartCore");
    engine::Engine& engine = engine::Engine::Current();
    coreStartTimes.push_back(engine.GetTime().time);
    if (failuresLeft_ > 0) {
        --failuresLeft_;
        // The code and message are copied into the timer now, so a later FailCoreStarts changes
        // only later starts, not an answer already on its way. The success answer below copies
        // coreInfo for the same reason.
        engine.Timers().Schedule(owner, answerDelay, [onFailure, code = failureCode_, message = failureMessage_] {
            if (onFailure) onFailure(code, message);
        });
        return;
    }
    engine.Timers().Schedule(owner, answerDelay, [onSuccess, info = coreInfo] {
        if (onSuccess) onSuccess(info);
    });
}

void ScriptedPublisherSdk::ObservePrivacy(engine::Component* owner, std::function<void()> onShown,
                                          std::function<void()> onClosed) {
    calls.push_back("ObservePrivacy");
    // There is one observer: a second call replaces the owner and both callbacks. The owner is
    // held weakly, so once it is destroyed ShowPrivacy and ClosePrivacy do nothing, as they do
    // before any observer is set.
    privacyOwner_ = engine::Ref<engine::Component>(owner);
    onPrivacyShown_ = std::move(onShown);
    onPrivacyClosed_ = std::move(onClosed);
}

void ScriptedPublisherSdk::ShowPrivacy() {
    if (privacyOwner_ && onPrivacyShown_) onPrivacyShown_();
}

void ScriptedPublisherSdk::ClosePrivacy() {
    if (privacyOwner_ && onPrivacyClosed_) onPrivacyClosed_();
}

RealNameComponent* ScriptedPublisherSdk::AddRealName(engine::GameObject& host) {
    calls.push_back("AddRealName");
    // The call is already recorded at this point, so a test can see the attempt even when no
    // component is given. RealName() then still returns the component from an earlier call, if
    // that one exists.
    if (realNameUnavailable) return nullptr;
    auto* component = host.AddComponent<ScriptedRealName>();
    component->sdk_ = self_;
    realName_ = engine::Ref<ScriptedRealName>(component);
    return component;
}

RewardVideoComponent* ScriptedPublisherSdk::AddRewardVideo(engine::GameObject& host) {
    calls.push_back("AddRewardVideo");
    if (rewardVideoUnavailable) return nullptr;
    auto* component = host.AddComponent<ScriptedRewardVideo>();
    // Links the component to the record; until this is set, its calls leave no trace.
    component->sdk_ = self_;
    rewardVideo_ = engine::Ref<ScriptedRewardVideo>(component);
    return component;
}

void ScriptedRealName::CheckDeviceRealName() {
    ScriptedPublisherSdk* sdk = Lock(sdk_);
    if (!sdk) return;
    sdk->calls.push_back("CheckDeviceRealName");
    auto& timers = engine::Engine::Current().Timers();
    if (sdk->deviceCheck == ScriptedPublisherSdk::DeviceCheck::Failure) {
        // The outcome is read when the check is asked for, not when it is answered. The timer
        // callback uses only its copies and the component's event, so it does not need the SDK
        // object any more.
        timers.Schedule(this, sdk->answerDelay, [this, code = sdk->deviceErrorCode, message = sdk->deviceErrorMessage] {
            onCheckDeviceFail.Fire(code, message);
        });
        return;
    }
    timers.Schedule(this, sdk->answerDelay, [this, adult = sdk->deviceAdult, verified = sdk->deviceVerified] {
        onCheckDeviceSuccess.Fire(adult, verified);
    });
}

void ScriptedRewardVideo::Load() {
    // Records the ids as they stand at this call, so the caller must fill them in before loading.
    // No event is fired here; the test fires onLoaded, onCached or onLoadError itself.
    if (ScriptedPublisherSdk* sdk = Lock(sdk_))
        sdk->calls.push_back(fmt::format("Load({},{},{},{})", androidAdId, iOSAdId, userId, rewardName));
}

void ScriptedRewardVideo::Show() {
    if (ScriptedPublisherSdk* sdk = Lock(sdk_)) sdk->calls.push_back(fmt::format("Show({})", userId));
}

bool ScriptedRewardVideo::IsReady() const {
    if (ScriptedPublisherSdk* sdk = Lock(sdk_)) sdk->calls.push_back("IsReady");
    // The answer comes from the component's own flag, so it stays the same without the SDK object.
    // Load does not set it.
    return ready;
}

void ScriptedPublisherSdk::ReportRegister(const std::string& method, bool isSuccess) {
    calls.push_back(fmt::format("ReportRegister({},{})", method, Flag(isSuccess)));
}

void ScriptedPublisherSdk::ReportLogin(const std::string& method, bool isSuccess) {
    calls.push_back(fmt::format("ReportLogin({},{})", method, Flag(isSuccess)));
}

void ScriptedPublisherSdk::ReportQuest(const std::string& questId, const std::string& questType,
                                       const std::string& questName, int questNo, bool isSuccess,
                                       const std::string& description) {
    calls.push_back(fmt::format("ReportQuest({},{},{},{},{},{})", questId, questType, questName, questNo,
                                Flag(isSuccess), description));
}

void ScriptedPublisherSdk::ReportUpdateLevel(int level) {
    calls.push_back(fmt::format("ReportUpdateLevel({})", level));
}

void ScriptedPublisherSdk::ReportAccessAccount(const std::string& accountType, bool isSuccess) {
    calls.push_back(fmt::format("ReportAccessAccount({},{})", accountType, Flag(isSuccess)));
}

void ScriptedPublisherSdk::ReportCreateGameRole(const std::string& gameRoleId) {
    calls.push_back(fmt::format("ReportCreateGameRole({})", gameRoleId));
}

void ScriptedPublisherSdk::CustomEvent(const std::string& label, const std::string& paramsJson) {
    calls.push_back(fmt::format("CustomEvent({},{})", label, paramsJson));
    // Kept in two parts as well, because the JSON may itself contain commas and the joined text is
    // then hard to take apart.
    customEvents.push_back({label, paramsJson});
}

std::string ScriptedPublisherSdk::AgeRatingNotice() {
    calls.push_back("AgeRatingNotice");
    return ageNotice;
}

std::string ScriptedPublisherSdk::ToJson(const SdkJsonMembers& members) {
    calls.push_back("ToJson");
    // Uses the shared writer, so a test sees genuinely formatted JSON and not a scripted answer.
    return WriteSdkJson(members);
}

}  // namespace Kilnvale
