/*
 * Drives the publisher SDK from scene start to ad and analytics calls, and mirrors its answers
 * into plain fields. Init registers the privacy and real-name listeners, then a routine starts the
 * core; success stores the ids and asks for the device's real-name check, whose events set
 * bRealNameSuccess and bAdult. Ad events pass through one handler each, which relays the event
 * name to the callback stored by LoadRewardAd. The SDK itself sits in a static slot shared by all
 * helpers and is made on first use, so the analytics path and the no-SDK switch have to be set
 * before Init.
 */
#include "game/publisher/QuilletSDKHelper.h"

#include <fmt/format.h>

#include "engine/anim/RoutineRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/FrameworkComponent.h"
#include "game/publisher/LocalPublisherSdk.h"
#include "game/publisher/PublisherSettings.h"

namespace Kilnvale {

namespace {
// A function-local static is built on first call, so the slot can be used from any other static's
// set-up without depending on initialization order.
std::unique_ptr<IPublisherSdk>& SdkSlot() {
    static std::unique_ptr<IPublisherSdk> sdk;
    return sdk;
}

std::string& AnalyticsPath() {
    static std::string path;
    return path;
}

bool& ForceNoSdk() {
    static bool force = false;
    return force;
}

// Booleans are logged as the publisher's tools expect them.
const char* BoolText(bool value) { return value ? "True" : "False"; }

// The othertype value shared by the privacy, first-launch and real-name reports; they differ in
// othername and uptype.
constexpr const char* kFlow = "游戏流程";
}  // namespace

// Replacing the SDK destroys the previous one, so a reference from an earlier Sdk() call must not
// be kept across this. Passing null empties the slot, and the next Sdk() call makes a new local
// SDK.
void QuilletSDKHelper::SetSdk(std::unique_ptr<IPublisherSdk> sdk) { SdkSlot() = std::move(sdk); }

IPublisherSdk& QuilletSDKHelper::Sdk() {
    // The path is read at this moment only: a later SetAnalyticsPath does not reach an SDK that
    // already exists.
    if (!SdkSlot()) SdkSlot() = std::make_unique<LocalPublisherSdk>(LocalPublisherSdkOptions{AnalyticsPath()});
    return *SdkSlot();
}

void QuilletSDKHelper::SetForceNoSdk(bool noSdk) { ForceNoSdk() = noSdk; }

void QuilletSDKHelper::SetAnalyticsPath(std::string path) { AnalyticsPath() = std::move(path); }

// ---- start-up

void QuilletSDKHelper::Init() {
    SceneSingleton::Init();
    tipText = engine::Ref<engine::Text>(GetComponentInChildren<engine::Text>());
    // Clears whatever text the scene gave the label, so it stays blank until the first tip. A
    // scene without a label is fine: ShowTip then does nothing.
    if (engine::Text* label = tipText.Get()) label->text.clear();
    // The switch can only turn the SDK off; when it is false, the scene's own bNotUseSDK value
    // stands.
    if (ForceNoSdk()) bNotUseSDK = true;
    if (bNotUseSDK) {
        // Sets the state a verified adult would have after a good start, and returns before
        // anything calls Sdk(), which would create one.
        bInitSuccess = true;
        bRealNameSuccess = true;
        bAdult = true;
        bUseAccount = false;
        return;
    }
    // Both registrations come before the core start, because the start can open the privacy window
    // and its success leads straight to the real-name check. Listeners added later could miss
    // those events.
    RegistPrivacy();
    RegistRealName();
    engine::Engine::Current().Routines().Start(this, SDKCoreInit(0.0f));
}

// Starts only the core. The privacy and real-name listeners are left to Init, so calling this does
// not register them a second time.
void QuilletSDKHelper::SDKInit() { engine::Engine::Current().Routines().Start(this, SDKCoreInit(0.0f)); }

void QuilletSDKHelper::RegistPrivacy() {
    Sdk().ObservePrivacy(
        this, [this] { GameOtherLevelUpReport(kFlow, "隐私保护", "显示", 0, 0); },
        [this] { GameOtherLevelUpReport(kFlow, "隐私保护", "同意", 0, 0); });
}

void QuilletSDKHelper::RegistRealName() {
    RealNameComponent* component = Sdk().AddRealName(*gameObject());
    RealName = engine::Ref<RealNameComponent>(component);
    // Without a component RealName stays empty, and CheckDeviceRealName then does nothing.
    if (!component) return;
    component->onAntiAddiction.Add([this] { OnAntiAddictionResult(); });
    component->onRealNameSuccess.Add(
        [this](bool adult, const RealNameRewardInfo* info) { OnRealNameSuccess(adult, info); });
    component->onRealNameFail.Add([this](int code, std::string message) { OnRealNameFail(code, message); });
    component->onCheckDeviceSuccess.Add(
        [this](bool adult, bool verified) { OnCheckDeviceRealNameSuccess(adult, verified); });
    component->onCheckDeviceFail.Add(
        [this](int code, std::string message) { OnCheckDeviceRealNameFail(code, message); });
}

engine::Routine QuilletSDKHelper::SDKCoreInit(float waitTime) {
    co_await engine::WaitSeconds(waitTime);
    Log("init sdk start ");
    Sdk().StartCore(
        this, [this](const SdkCoreInfo& info) { OnCoreInitSuccess(info); },
        [this](int code, const std::string& message) { OnCoreInitFail(code, message); });
}

void QuilletSDKHelper::OnCoreInitSuccess(const SdkCoreInfo& info) {
    // The four ids are the SDK's random install ids, not personal data.
    Log("Init Success deviceID = " + info.deviceId + ",installID = " + info.installId + ",ssID = " + info.ssId +
        ", userUniqueID = " + info.userUniqueId);
    auto* settings = framework::GameFrameworkEntry::GetComponent<framework::SettingComponent>();
    // A missing key reads as 0, so the first successful start stores 1 and sends the first-launch
    // report; the next start reads 1 and skips it. With no settings component the value also
    // counts as 0, and the report goes out on each successful start.
    if ((settings ? settings->GetInt(PublisherSetting::FirstTimeOpen, 0) : 0) == 0) {
        if (settings) {
            settings->SetInt(PublisherSetting::FirstTimeOpen, 1);
            PublisherSetting::SaveIfPersistent(settings);
        }
        GameOtherLevelUpReport(kFlow, "首次启动", "显示成功", 0, 0);
    }
    // The ids and bInitSuccess are filled in before the real-name check, so whatever reacts to its
    // answer already sees a started SDK. userUniqueID is also what the ad calls pass on as userId.
    deviceID = info.deviceId;
    installID = info.installId;
    ssID = info.ssId;
    userUniqueID = info.userUniqueId;
    bInitSuccess = true;
    CheckDeviceRealName();
}

void QuilletSDKHelper::OnCoreInitFail(int errorCode, const std::string& errorMessage) {
    Log(fmt::format("Init Fail errCode = {0}, errMessage = {1}", errorCode, errorMessage));
    ShowTip(errorMessage);
    // -3 means the SDK cannot start in this run; anything else is worth another try.
    if (errorCode != -3) engine::Engine::Current().Routines().Start(this, SDKCoreInit(2.0f));
}

// ---- real-name verification and anti-addiction

void QuilletSDKHelper::CheckDeviceRealName() {
    if (RealNameComponent* component = RealName.Get()) component->CheckDeviceRealName();
}

// This can be an interim answer: the local component reports false, false just before it opens its
// window, and OnRealNameSuccess or OnRealNameFail follows with the player's result.
void QuilletSDKHelper::OnCheckDeviceRealNameSuccess(bool isAdult, bool isRealNameVerified) {
    bAdult = isAdult;
    bRealNameSuccess = isRealNameVerified;
    Log(std::string("get device Verified onSuc isRealNameVerified:") + BoolText(isRealNameVerified) +
        "---isAdult:" + BoolText(isAdult));
}

// Only the verified flag is reset; bAdult keeps its last value, here and in OnRealNameFail.
void QuilletSDKHelper::OnCheckDeviceRealNameFail(int errorCode, const std::string& errorMessage) {
    bRealNameSuccess = false;
    Log(fmt::format("get device Verified info OnFail:{},errMsg:{}", errorCode, errorMessage));
}

void QuilletSDKHelper::OnRealNameSuccess(bool isAdult, const RealNameRewardInfo* rewardInfo) {
    bAdult = isAdult;
    bRealNameSuccess = true;
    GameOtherLevelUpReport(kFlow, "实名认证", "成功", 0, 0);
    // rewardInfo may be null, as it is from the local component, and is then logged as empty text.
    Log(std::string("RealNameVerified onSuc isAdult:") + BoolText(isAdult) +
        "--rewardInfo:" + (rewardInfo ? rewardInfo->ToString() : std::string()));
}

void QuilletSDKHelper::OnRealNameFail(int errorCode, const std::string& errorMessage) {
    bRealNameSuccess = false;
    GameOtherLevelUpReport(kFlow, "实名认证", "失败", 0, 0);
    Log(fmt::format("RealNameVerified OnFail:{},errMsg:{}", errorCode, errorMessage));
}

void QuilletSDKHelper::OnAntiAddictionResult() {
    Log("防沉迷弹窗已自动弹出，游戏可关闭应用");
    framework::BaseComponent::Shutdown(framework::ShutdownType::Quit);
}

std::string QuilletSDKHelper::GetAgeLimitTips() {
    return bNotUseSDK ? std::string("Age Limit Tips") : Sdk().AgeRatingNotice();
}

// ---- tips and log

void QuilletSDKHelper::ShowTip(const std::string& tip) {
    engine::Text* label = tipText.Get();
    if (!label) return;
    auto& tweens = engine::Engine::Current().Tweens();
    // A new tip replaces the last one at full opacity; the old fade must not clear it.
    tweens.KillAll(label);
    // The fade leaves alpha at 0, so it has to be restored or the new tip would be invisible.
    label->color.a = 1.0f;
    label->text = tip;
    // A tip stands for 1 second, fades over 2 and is cleared after about 3. A core start that
    // fails again right after its 2-second wait therefore brings its tip while the old one is
    // still fading. The callback holds a Ref because the label may be gone by then.
    tweens.FadeTo(label, 0.0f, 2.0f)->SetDelay(1.0f)->OnComplete([ref = engine::Ref<engine::Text>(label)] {
        if (ref) ref->text.clear();
    });
}

void QuilletSDKHelper::Log(const std::string& content) { engine::Log::Info("[QuilletSDK] " + content); }

// ---- rewarded video ads

void QuilletSDKHelper::RegistRewardAd() {
    RewardVideoComponent* ad = Sdk().AddRewardVideo(*gameObject());
    RewardAd = engine::Ref<RewardVideoComponent>(ad);
    if (!ad) return;
    ad->onLoadError.Add([this](int code, std::string message) { OnRewardAdLoadError(code, message); });
    ad->onLoaded.Add([this] { OnRewardAdLoaded(); });
    ad->onCached.Add([this] { OnRewardAdCached(); });
    ad->onShow.Add([this] { OnRewardAdShow(); });
    ad->onShowFail.Add([this](int code, std::string message) { OnRewardAdShowFail(code, message); });
    ad->onClosed.Add([this] { OnRewardAdClosed(); });
    ad->onRewardVerify.Add(
        [this](bool verified, float amount, std::string name) { OnRewardAdVerify(verified, amount, name); });
    ad->onVideoComplete.Add([this] { OnVideoComplete(); });
    ad->onSkippedVideo.Add([this] { OnSkippedVideo(); });
}

void QuilletSDKHelper::LoadRewardAd(const std::string& rewardName, const std::string& androidAdId,
                                    const std::string& iOSAdId, SdkCallBack AdCallBack) {
    // Without the SDK the callback runs before this method returns and gets the reward event
    // alone, with no loaded, cached or closed event around it.
    if (bNotUseSDK) {
        if (AdCallBack) AdCallBack(rewardName, "OnRewardAdVerify");
        return;
    }
    RewardVideoComponent* ad = RewardAd.Get();
    // On this path the callback is neither stored nor called, so the caller hears nothing.
    if (!ad) {
        Log("LoadRewardAd needs RegistRewardAd first");
        return;
    }
    ad->androidAdId = androidAdId;
    ad->iOSAdId = iOSAdId;
    ad->userId = userUniqueID;
    ad->rewardName = rewardName;
    m_RewardAdCallBack = std::move(AdCallBack);
    // The fields above are set first because Load may use them. An ad that is already cached is
    // kept: only its name, ids and callback change, and no new load events follow.
    if (!bRewardAdCached) ad->Load();
}

void QuilletSDKHelper::ShowRewardAd() {
    RewardVideoComponent* ad = RewardAd.Get();
    if (!ad) return;
    // Set again because the core start may have delivered the id after the ad was loaded.
    ad->userId = userUniqueID;
    // With nothing cached the call does nothing and sends no event.
    if (bRewardAdCached) ad->Show();
}

// Asks the component itself, while ShowRewardAd goes by bRewardAdCached, which follows the cached
// and show events.
bool QuilletSDKHelper::IsRewardAdReady() {
    RewardVideoComponent* ad = RewardAd.Get();
    return ad && ad->IsReady();
}

void QuilletSDKHelper::RelayAdEvent(const std::string& eventName) {
    // The callback stays stored after an event, so one LoadRewardAd call hears the whole sequence
    // until the next call replaces it.
    if (m_RewardAdCallBack) m_RewardAdCallBack(RewardAd ? RewardAd->rewardName : std::string(), eventName);
}

void QuilletSDKHelper::OnRewardAdLoadError(int, const std::string&) {
    RelayAdEvent("OnRewardAdLoadError");
    Log("OnRewardAdLoadError");
}

void QuilletSDKHelper::OnRewardAdLoaded() {
    RelayAdEvent("OnRewardAdLoaded");
    Log("OnRewardAdLoaded");
}

void QuilletSDKHelper::OnRewardAdCached() {
    // Set before the relay, so a callback can call ShowRewardAd as soon as it hears this event.
    bRewardAdCached = true;
    RelayAdEvent("OnRewardAdCached");
    Log("OnRewardAdCached");
}

void QuilletSDKHelper::OnRewardAdShow() {
    // An ad on screen is used up: from here ShowRewardAd does nothing until the next cached event,
    // and LoadRewardAd loads again.
    bRewardAdCached = false;
    RelayAdEvent("OnRewardAdShow");
    Log("OnRewardAdShow");
}

void QuilletSDKHelper::OnRewardAdShowFail(int, const std::string&) {
    RelayAdEvent("OnRewardAdShowFail");
    Log("OnRewardAdShowFail");
}

void QuilletSDKHelper::OnRewardAdClosed() {
    RelayAdEvent("OnRewardAdClosed");
    Log("OnRewardAdClosed");
}

void QuilletSDKHelper::OnRewardAdVerify(bool verified, float amount, const std::string& name) {
    // The callback hears of the reward whatever the verified flag says.
    RelayAdEvent("OnRewardAdVerify");
    // For example true, 1.5 and "coins" are logged as "OnRewardAdVerify = True--1.5--coins".
    Log(fmt::format("OnRewardAdVerify = {}--{}--{}", BoolText(verified), amount, name));
}

void QuilletSDKHelper::OnVideoComplete() {
    RelayAdEvent("OnVideoComplete");
    Log("OnVideoComplete");
}

void QuilletSDKHelper::OnSkippedVideo() {
    RelayAdEvent("OnSkippedVideo");
    Log("OnSkippedVideo");
}

// ---- analytics

void QuilletSDKHelper::OnEventRegister(const std::string& method, bool isSuccess) {
    // The flag is tested before Sdk() in each of these reports, since that call alone would create
    // the SDK.
    if (!bNotUseSDK) Sdk().ReportRegister(method, isSuccess);
}

void QuilletSDKHelper::OnEventLogin(const std::string& method, bool isSuccess) {
    if (!bNotUseSDK) Sdk().ReportLogin(method, isSuccess);
}

void QuilletSDKHelper::OnEventQuest(const std::string& questId, const std::string& questType,
                                    const std::string& questName, int questNo, bool isSuccess,
                                    const std::string& description) {
    if (!bNotUseSDK) Sdk().ReportQuest(questId, questType, questName, questNo, isSuccess, description);
}

void QuilletSDKHelper::OnEventUpdateLevel(int level) {
    if (!bNotUseSDK) Sdk().ReportUpdateLevel(level);
}

void QuilletSDKHelper::OnEventAccessAccount(const std::string& accountType, bool isSuccess) {
    if (!bNotUseSDK) Sdk().ReportAccessAccount(accountType, isSuccess);
}

void QuilletSDKHelper::OnEventCreateGameRole(const std::string& gameRoleId) {
    if (!bNotUseSDK) Sdk().ReportCreateGameRole(gameRoleId);
}

void QuilletSDKHelper::OnEventV3(const std::string& label, const std::string& paramsJson) {
    if (!bNotUseSDK) Sdk().CustomEvent(label, paramsJson);
}

void QuilletSDKHelper::GameOtherLevelUpReport(const std::string& othertype, const std::string& othername,
                                              const std::string& uptype, int bef, int af) {
    // Returns early because even building the JSON goes through the SDK. This also lets callers
    // report without testing the flag themselves.
    if (bNotUseSDK) return;
    const SdkJsonMembers members{
        {"othertype", othertype}, {"othername", othername}, {"uptype", uptype}, {"bef", bef}, {"af", af}};
    Sdk().CustomEvent("quillet_game_otherlevelup", Sdk().ToJson(members));
}

}  // namespace Kilnvale
