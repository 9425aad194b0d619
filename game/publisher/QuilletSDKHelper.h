#pragma once
// The game's one wrapper around the publisher SDK. It starts the SDK at launch (privacy,
// real-name and anti-addiction handling), keeps the player's state for the menu (bInitSuccess,
// bRealNameSuccess, bAdult), and offers the rewarded-ad and analytics operations. With
// bNotUseSDK (scene content, or --no-sdk) the SDK is never touched: everything reads as
// verified, ads grant their reward at once, and analytics are dropped.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Routine.h"
#include "engine/ui/Text.h"
#include "game/publisher/IPublisherSdk.h"
#include "game/publisher/RealNameComponent.h"
#include "game/publisher/RewardVideoComponent.h"
#include "game/publisher/SceneSingleton.h"

namespace Kilnvale {

class QuilletSDKHelper : public SceneSingleton<QuilletSDKHelper> {
public:
    // Ads call it with (reward name, event name).
    using SdkCallBack = std::function<void(const std::string&, const std::string&)>;

    // ---- fields, in this order
    bool bNotUseSDK = false;

private:
    engine::Ref<engine::Text> tipText;

public:
    bool bInitSuccess = false;
    std::string deviceID;
    std::string installID;
    std::string ssID;
    std::string userUniqueID;
    engine::Ref<RealNameComponent> RealName;
    bool bRealNameSuccess = false;
    bool bAdult = false;
    engine::Ref<RewardVideoComponent> RewardAd;
    bool bRewardAdCached = false;

private:
    SdkCallBack m_RewardAdCallBack;

public:
    bool bUseAccount = false;

private:
    SdkCallBack m_AccountdCallBack;  // reserved for account login; nothing sets it

public:
    // The SDK every helper uses; none given: the local SDK.
    static void SetSdk(std::unique_ptr<IPublisherSdk> sdk);
    static IPublisherSdk& Sdk();
    // --no-sdk: run without the SDK whatever the content says.
    static void SetForceNoSdk(bool noSdk);
    // The analytics file of the local SDK when it is made (empty: none).
    static void SetAnalyticsPath(std::string path);

    // ---- start-up
    void Init() override;
    void SDKInit();
    // Waits `waitTime` seconds (at least until the next frame), then starts the SDK core.
    engine::Routine SDKCoreInit(float waitTime);
    void OnCoreInitSuccess(const SdkCoreInfo& info);
    void OnCoreInitFail(int errorCode, const std::string& errorMessage);

    // ---- real-name verification and anti-addiction
    void CheckDeviceRealName();
    void OnCheckDeviceRealNameSuccess(bool isAdult, bool isRealNameVerified);
    void OnCheckDeviceRealNameFail(int errorCode, const std::string& errorMessage);
    void OnRealNameSuccess(bool isAdult, const RealNameRewardInfo* rewardInfo);
    void OnRealNameFail(int errorCode, const std::string& errorMessage);
    void OnAntiAddictionResult();
    std::string GetAgeLimitTips();

    // ---- tips and log
    void ShowTip(const std::string& tip);
    void Log(const std::string& content);

    // ---- rewarded video ads (RegistRewardAd first)
    void RegistRewardAd();
    void LoadRewardAd(const std::string& rewardName, const std::string& androidAdId, const std::string& iOSAdId,
                      SdkCallBack AdCallBack);
    void ShowRewardAd();
    bool IsRewardAdReady();
    void OnRewardAdLoadError(int errorCode, const std::string& errorMessage);
    void OnRewardAdLoaded();
    void OnRewardAdCached();
    void OnRewardAdShow();
    void OnRewardAdShowFail(int errorCode, const std::string& errorMessage);
    void OnRewardAdClosed();
    void OnRewardAdVerify(bool verified, float amount, const std::string& name);
    void OnVideoComplete();
    void OnSkippedVideo();

    // ---- analytics (nothing without the SDK)
    void OnEventRegister(const std::string& method, bool isSuccess);
    void OnEventLogin(const std::string& method, bool isSuccess);
    void OnEventQuest(const std::string& questId, const std::string& questType, const std::string& questName,
                      int questNo, bool isSuccess, const std::string& description);
    void OnEventUpdateLevel(int level);
    void OnEventAccessAccount(const std::string& accountType, bool isSuccess);
    void OnEventCreateGameRole(const std::string& gameRoleId);
    void OnEventV3(const std::string& label, const std::string& paramsJson);
    void GameOtherLevelUpReport(const std::string& othertype, const std::string& othername, const std::string& uptype,
                                int bef, int af);

    template <class B>
    static void Describe(B& t) {
        t.Field("bNotUseSDK", &QuilletSDKHelper::bNotUseSDK);
    }

private:
    void RegistPrivacy();
    void RegistRealName();
    // Calls the ad callback, then logs the event.
    void RelayAdEvent(const std::string& eventName);
};

}  // namespace Kilnvale
