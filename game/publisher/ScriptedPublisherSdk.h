#pragma once
// A publisher SDK for tests: every outcome is set beforehand and every call is recorded.
// Answers come through engine timers after `answerDelay` seconds (0: the next timer update);
// notifications that the real SDK sends by itself (privacy window, real-name, ads) are fired by
// the test through ShowPrivacy/ClosePrivacy and the components' events.
#include <memory>
#include <string>
#include <vector>

#include "game/publisher/IPublisherSdk.h"
#include "game/publisher/RealNameComponent.h"
#include "game/publisher/RewardVideoComponent.h"

namespace Kilnvale {

class ScriptedPublisherSdk;

class ScriptedRealName : public RealNameComponent {
public:
    void CheckDeviceRealName() override;

private:
    friend class ScriptedPublisherSdk;
    std::weak_ptr<ScriptedPublisherSdk*> sdk_;
};

class ScriptedRewardVideo : public RewardVideoComponent {
public:
    bool ready = false;  // what IsReady answers

    void Load() override;
    void Show() override;
    bool IsReady() const override;

private:
    friend class ScriptedPublisherSdk;
    std::weak_ptr<ScriptedPublisherSdk*> sdk_;
};

class ScriptedPublisherSdk : public IPublisherSdk {
public:
    // ---- outcomes
    SdkCoreInfo coreInfo{"device-0001", "install-0001", "ss-0001", "user-0001"};
    float answerDelay = 0.0f;
    // The next `times` core starts fail with this code and message; later ones succeed.
    void FailCoreStarts(int times, int errorCode, std::string errorMessage);

    enum class DeviceCheck { Success, Failure };
    DeviceCheck deviceCheck = DeviceCheck::Success;
    bool deviceAdult = true;
    bool deviceVerified = true;
    int deviceErrorCode = -1;
    std::string deviceErrorMessage = "device check failed";

    bool realNameUnavailable = false;     // AddRealName gives none
    bool rewardVideoUnavailable = false;  // AddRewardVideo gives none
    std::string ageNotice = "scripted age notice";

    // ---- record
    // Every call by name, with its arguments: "StartCore", "ReportLogin(phone,true)", ...
    std::vector<std::string> calls;
    struct Event {
        std::string label;
        std::string paramsJson;
    };
    std::vector<Event> customEvents;
    std::vector<float> coreStartTimes;  // game time of each StartCore

    int CallCount(const std::string& call) const;
    ScriptedRealName* RealName() const { return realName_.Get(); }
    ScriptedRewardVideo* RewardVideo() const { return rewardVideo_.Get(); }

    // ---- notifications the SDK sends by itself
    void ShowPrivacy();
    void ClosePrivacy();

    ScriptedPublisherSdk();
    ~ScriptedPublisherSdk() override;

    void StartCore(engine::Component* owner, CoreSuccess onSuccess, CoreFailure onFailure) override;
    void ObservePrivacy(engine::Component* owner, std::function<void()> onShown,
                        std::function<void()> onClosed) override;
    RealNameComponent* AddRealName(engine::GameObject& host) override;
    RewardVideoComponent* AddRewardVideo(engine::GameObject& host) override;

    void ReportRegister(const std::string& method, bool isSuccess) override;
    void ReportLogin(const std::string& method, bool isSuccess) override;
    void ReportQuest(const std::string& questId, const std::string& questType, const std::string& questName,
                     int questNo, bool isSuccess, const std::string& description) override;
    void ReportUpdateLevel(int level) override;
    void ReportAccessAccount(const std::string& accountType, bool isSuccess) override;
    void ReportCreateGameRole(const std::string& gameRoleId) override;
    void CustomEvent(const std::string& label, const std::string& paramsJson) override;

    std::string AgeRatingNotice() override;
    std::string ToJson(const SdkJsonMembers& members) override;

private:
    friend class ScriptedRealName;
    friend class ScriptedRewardVideo;

    int failuresLeft_ = 0;
    int failureCode_ = 0;
    std::string failureMessage_;
    engine::Ref<engine::Component> privacyOwner_;
    std::function<void()> onPrivacyShown_;
    std::function<void()> onPrivacyClosed_;
    engine::Ref<ScriptedRealName> realName_;
    engine::Ref<ScriptedRewardVideo> rewardVideo_;
    std::shared_ptr<ScriptedPublisherSdk*> self_;
};

}  // namespace Kilnvale
