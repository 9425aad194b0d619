#pragma once
// The publisher SDK that ships with the game. It works offline and keeps everything on this
// computer:
//   - core start: four random install ids, made once and kept in the settings;
//   - on first launch a privacy window says what is recorded; the core starts only once the
//     player agrees, and declining quits the game;
//   - real-name and anti-addiction: see LocalRealName;
//   - rewarded ads: see LocalRewardVideo;
//   - reports and custom events: JSON lines in the analytics file (see AnalyticsLog).
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/runtime/UIComponent.h"
#include "game/publisher/AnalyticsLog.h"
#include "game/publisher/IPublisherSdk.h"

namespace Kilnvale {

struct LocalPublisherSdkOptions {
    std::string analyticsPath;  // empty: no analytics file
    float adSeconds = 5.0f;
};

class LocalPublisherSdk : public IPublisherSdk {
public:
    explicit LocalPublisherSdk(LocalPublisherSdkOptions options = {});
    ~LocalPublisherSdk() override;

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

    const AnalyticsLog& Analytics() const { return analytics_; }
    bool PrivacyAgreed() const;

private:
    struct PendingStart {
        engine::Ref<engine::Component> owner;
        CoreSuccess onSuccess;
    };
    struct PrivacyObserver {
        engine::Ref<engine::Component> owner;
        std::function<void()> onShown;
        std::function<void()> onClosed;
    };

    void Record(const std::string& label, nlohmann::ordered_json params);
    // The privacy window is open or on its way in this run's UI.
    bool Asking() const;
    void AskPrivacy();
    void OnPrivacyShown();
    void OnPrivacyAgreed();
    void OnPrivacyDeclined();
    void Deliver(PendingStart start);

    LocalPublisherSdkOptions options_;
    AnalyticsLog analytics_;
    std::vector<PendingStart> waiting_;  // core starts waiting for the player's agreement
    std::vector<PrivacyObserver> observers_;
    // The window this SDK opened; an engine that went away took it along.
    engine::Ref<framework::UIComponent> askingUi_;
    int askingSerial_ = 0;
    // Window callbacks may outlive this SDK (a test swaps it); they check this first.
    std::shared_ptr<LocalPublisherSdk*> self_;
};

}  // namespace Kilnvale
