/*
 * Makes the core start and the analytics file wait for the player's agreement to the privacy
 * terms. With the agreement stored, a start is delivered by a timer; otherwise it waits while one
 * privacy window asks. Agreeing stores the answer, releases the held events, tells the observers
 * and delivers the waiting starts; declining drops events and starts and quits the game. Reports
 * and custom events all end in Record, which looks for an earlier agreement before logging.
 */
#include "game/publisher/LocalPublisherSdk.h"

#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/UIComponent.h"
#include "game/publisher/InstallIds.h"
#include "game/publisher/LocalRealName.h"
#include "game/publisher/LocalRewardVideo.h"
#include "game/publisher/PrivacyForm.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/PublisherTexts.h"
#include "game/publisher/SdkJsonWriter.h"

namespace Kilnvale {

using PublisherSetting::Settings;

// self_ is a shared slot holding this object's address; the window's callbacks refer to it weakly,
// so they do not keep the object alive.
LocalPublisherSdk::LocalPublisherSdk(LocalPublisherSdkOptions options)
    : options_(std::move(options)),
      analytics_(options_.analyticsPath),
      self_(std::make_shared<LocalPublisherSdk*>(this)) {}

// Emptying the slot makes a late window callback do nothing, even if something still holds the
// slot itself.
LocalPublisherSdk::~LocalPublisherSdk() { *self_ = nullptr; }

// Without settings the answer is no, so a later start in such a run asks again.
bool LocalPublisherSdk::PrivacyAgreed() const {
    framework::SettingComponent* settings = Settings();
    return settings && settings->GetInt(PublisherSetting::PrivacyAgreed, 0) == 1;
}

void LocalPublisherSdk::StartCore(engine::Component* owner, CoreSuccess onSuccess, CoreFailure onFailure) {
    if (!owner) return;
    if (PrivacyAgreed()) {
        Deliver({engine::Ref<engine::Component>(owner), std::move(onSuccess)});
        return;
    }
    if (!framework::GameFrameworkEntry::GetComponent<framework::UIComponent>()) {
        // Without the player's agreement nothing may start, and no window can ask for it.
        engine::Engine::Current().Timers().Schedule(owner, 0.0f, [onFailure] {
            if (onFailure) onFailure(-3, "the privacy window cannot be shown");
        });
        return;
    }
    // Starts whose owner is gone are swept out before adding, so dead entries do not pile up.
    std::erase_if(waiting_, [](const PendingStart& p) { return !p.owner; });
    waiting_.push_back({engine::Ref<engine::Component>(owner), std::move(onSuccess)});
    AskPrivacy();
}

// The callback runs from a zero-delay timer, not inside the caller's own call. The ids are loaded
// when that timer fires, and both routes to this point follow the agreement, so a first start
// makes no ids before it.
void LocalPublisherSdk::Deliver(PendingStart start) {
    engine::Component* owner = start.owner.Get();
    if (!owner) return;
    engine::Engine::Current().Timers().Schedule(owner, 0.0f, [onSuccess = std::move(start.onSuccess)] {
        if (onSuccess) onSuccess(LoadOrCreateInstallIds(Settings()));
    });
}

void LocalPublisherSdk::ObservePrivacy(engine::Component* owner, std::function<void()> onShown,
                                       std::function<void()> onClosed) {
    std::erase_if(observers_, [](const PrivacyObserver& o) { return !o.owner; });
    observers_.push_back({engine::Ref<engine::Component>(owner), std::move(onShown), std::move(onClosed)});
}

// A window that is still loading counts as asking, so two starts in quick succession share one
// window.
bool LocalPublisherSdk::Asking() const {
    framework::UIComponent* ui = askingUi_.Get();
    return ui && (ui->HasUIForm(askingSerial_) || ui->IsLoadingUIForm(askingSerial_));
}

void LocalPublisherSdk::AskPrivacy() {
    auto* ui = framework::GameFrameworkEntry::GetComponent<framework::UIComponent>();
    if (!ui || Asking()) return;
    std::weak_ptr<LocalPublisherSdk*> weak = self_;
    // Wraps a member function as a plain callback that first checks that the slot exists and that
    // it still holds an object.
    auto call = [weak](void (LocalPublisherSdk::*method)()) {
        return [weak, method] {
            if (auto self = weak.lock(); self && *self) ((*self)->*method)();
        };
    };
    PrivacyFormRequest request;
    request.recordFile = analytics_.Path();
    request.onShown = call(&LocalPublisherSdk::OnPrivacyShown);
    request.onAgree = call(&LocalPublisherSdk::OnPrivacyAgreed);
    request.onDecline = call(&LocalPublisherSdk::OnPrivacyDeclined);
    askingSerial_ = ui->OpenUIForm(PrivacyForm::kAssetName, "Dialog", 50, request);
    askingUi_ = engine::Ref<framework::UIComponent>(ui);
}

void LocalPublisherSdk::OnPrivacyShown() {
    // The loop runs over a copy, because a callback may call ObservePrivacy, which erases from and
    // appends to observers_.
    const auto observers = observers_;
    for (const PrivacyObserver& o : observers)
        if (o.owner && o.onShown) o.onShown();
}

void LocalPublisherSdk::OnPrivacyAgreed() {
    // Reset first, so that Asking answers no from here on, even if the window is still closing.
    askingUi_.Reset();
    if (framework::SettingComponent* settings = Settings()) {
        settings->SetInt(PublisherSetting::PrivacyAgreed, 1);
        PublisherSetting::SaveIfPersistent(settings);
    }
    analytics_.GiveConsent();
    const auto observers = observers_;
    for (const PrivacyObserver& o : observers)
        if (o.owner && o.onClosed) o.onClosed();
    // The list is taken out and cleared, so each waiting start is delivered once.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (PendingStart& start : waiting) Deliver(std::move(start));
}

// Nothing is written to the settings here, so a start in the next run asks again.
void LocalPublisherSdk::OnPrivacyDeclined() {
    askingUi_.Reset();
    analytics_.DiscardPending();
    waiting_.clear();
    engine::Log::Info("The privacy terms were declined; the game quits.");
    framework::BaseComponent::Shutdown(framework::ShutdownType::Quit);
}

RealNameComponent* LocalPublisherSdk::AddRealName(engine::GameObject& host) {
    return host.AddComponent<LocalRealName>();
}

RewardVideoComponent* LocalPublisherSdk::AddRewardVideo(engine::GameObject& host) {
    auto* video = host.AddComponent<LocalRewardVideo>();
    video->adSeconds = options_.adSeconds;
    return video;
}

// Giving consent writes the held events first, so they come before this one in the file.
void LocalPublisherSdk::Record(const std::string& label, nlohmann::ordered_json params) {
    // An agreement given in an earlier run counts.
    if (!analytics_.HasConsent() && PrivacyAgreed()) analytics_.GiveConsent();
    analytics_.Record(label, std::move(params));
}

// Since each inner pair begins with a string, the nested braces build a JSON object such as
// {"method": "guest", "isSuccess": true}, and ordered_json keeps the members in this order.
void LocalPublisherSdk::ReportRegister(const std::string& method, bool isSuccess) {
    Record("register", {{"method", method}, {"isSuccess", isSuccess}});
}

void LocalPublisherSdk::ReportLogin(const std::string& method, bool isSuccess) {
    Record("login", {{"method", method}, {"isSuccess", isSuccess}});
}

void LocalPublisherSdk::ReportQuest(const std::string& questId, const std::string& questType,
                                    const std::string& questName, int questNo, bool isSuccess,
                                    const std::string& description) {
    Record("quest", {{"questId", questId},
                     {"questType", questType},
                     {"questName", questName},
                     {"questNo", questNo},
                     {"isSuccess", isSuccess},
                     {"description", description}});
}

void LocalPublisherSdk::ReportUpdateLevel(int level) { Record("update_level", {{"level", level}}); }

void LocalPublisherSdk::ReportAccessAccount(const std::string& accountType, bool isSuccess) {
    Record("access_account", {{"accountType", accountType}, {"isSuccess", isSuccess}});
}

void LocalPublisherSdk::ReportCreateGameRole(const std::string& gameRoleId) {
    Record("create_gamerole", {{"gameRoleId", gameRoleId}});
}

void LocalPublisherSdk::CustomEvent(const std::string& label, const std::string& paramsJson) {
    // Parameters that are not JSON are kept as the text they were.
    nlohmann::ordered_json params = nlohmann::ordered_json::parse(paramsJson, nullptr, false);
    // With exceptions turned off, a failed parse gives a discarded value instead of throwing:
    // {"level":3} is logged as an object, while level=3 is logged as a string.
    if (params.is_discarded()) params = paramsJson;
    Record(label, std::move(params));
}

std::string LocalPublisherSdk::AgeRatingNotice() { return PublisherTexts::Get("Publisher.AgeRating"); }

std::string LocalPublisherSdk::ToJson(const SdkJsonMembers& members) { return WriteSdkJson(members); }

}  // namespace Kilnvale
