#pragma once
// The publisher SDK as the game uses it: core start, privacy window notifications, the
// real-name and rewarded-video components, game reports, app-log events, the age-rating notice
// and a JSON writer. Every callback comes on the main thread, later than the call (never inside it).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Kilnvale {

class RealNameComponent;
class RewardVideoComponent;

// What a successful core start reports.
struct SdkCoreInfo {
    std::string deviceId;
    std::string installId;
    std::string ssId;
    std::string userUniqueId;
};

// A JSON object to write: members in insertion order, strings or integers.
using SdkJsonValue = std::variant<std::string, std::int32_t>;
using SdkJsonMembers = std::vector<std::pair<std::string, SdkJsonValue>>;

class IPublisherSdk {
public:
    using CoreSuccess = std::function<void(const SdkCoreInfo&)>;
    using CoreFailure = std::function<void(int errorCode, const std::string& errorMessage)>;

    virtual ~IPublisherSdk() = default;

    // Exactly one of the two is called later, and never once `owner` is gone.
    virtual void StartCore(engine::Component* owner, CoreSuccess onSuccess, CoreFailure onFailure) = 0;
    // Called each time the SDK shows or closes its privacy window, while `owner` lives.
    virtual void ObservePrivacy(engine::Component* owner, std::function<void()> onShown,
                                std::function<void()> onClosed) = 0;

    // Added to `host`; none when the component cannot be added.
    virtual RealNameComponent* AddRealName(engine::GameObject& host) = 0;
    virtual RewardVideoComponent* AddRewardVideo(engine::GameObject& host) = 0;

    // Game reports (fire and forget).
    virtual void ReportRegister(const std::string& method, bool isSuccess) = 0;
    virtual void ReportLogin(const std::string& method, bool isSuccess) = 0;
    virtual void ReportQuest(const std::string& questId, const std::string& questType, const std::string& questName,
                             int questNo, bool isSuccess, const std::string& description) = 0;
    virtual void ReportUpdateLevel(int level) = 0;
    virtual void ReportAccessAccount(const std::string& accountType, bool isSuccess) = 0;
    virtual void ReportCreateGameRole(const std::string& gameRoleId) = 0;

    // App log: a custom event with its parameters as JSON text (fire and forget).
    virtual void CustomEvent(const std::string& label, const std::string& paramsJson) = 0;

    virtual std::string AgeRatingNotice() = 0;
    virtual std::string ToJson(const SdkJsonMembers& members) = 0;
};

}  // namespace Kilnvale
