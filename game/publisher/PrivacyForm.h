#pragma once
// The local SDK's privacy window: what the game records and where. Agree closes it; Decline
// leaves the decision to the opener (the SDK quits the game).
#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

// The user data the window is opened with.
struct PrivacyFormRequest {
    std::string recordFile;  // shown to the player
    std::function<void()> onShown;
    std::function<void()> onAgree;
    std::function<void()> onDecline;
};

class PrivacyForm : public framework::UIFormLogic {
public:
    static constexpr const char* kAssetName = "UI/PrivacyForm";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Text> fileText;
    engine::Ref<engine::Text> agreeText;
    engine::Ref<engine::Text> declineText;

    void OnOpen(framework::UserData& userData) override;
    void OnAgreeButtonClick();
    void OnDeclineButtonClick();

    template <class B>
    static void Describe(B& t) {
        t.Field("titleText", &PrivacyForm::titleText).Field("bodyText", &PrivacyForm::bodyText);
        t.Field("fileText", &PrivacyForm::fileText).Field("agreeText", &PrivacyForm::agreeText);
        t.Field("declineText", &PrivacyForm::declineText);
        t.Method("OnAgreeButtonClick", &PrivacyForm::OnAgreeButtonClick);
        t.Method("OnDeclineButtonClick", &PrivacyForm::OnDeclineButtonClick);
    }

private:
    PrivacyFormRequest request_;
    bool answered_ = false;
};

}  // namespace Kilnvale
