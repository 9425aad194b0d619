#pragma once
// The local SDK's real-name window. It asks only whether the player is an adult: no name or ID
// number is asked for, and the window keeps nothing; the opener gets the answer.
#include <functional>

#include "engine/ui/Text.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

struct RealNameFormRequest {
    std::function<void(bool isAdult)> onAnswer;
    std::function<void()> onLater;
};

class RealNameForm : public framework::UIFormLogic {
public:
    static constexpr const char* kAssetName = "UI/RealNameForm";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Text> adultText;
    engine::Ref<engine::Text> minorText;
    engine::Ref<engine::Text> laterText;

    void OnOpen(framework::UserData& userData) override;
    void OnAdultButtonClick() { Answer(true); }
    void OnMinorButtonClick() { Answer(false); }
    void OnLaterButtonClick();

    template <class B>
    static void Describe(B& t) {
        t.Field("titleText", &RealNameForm::titleText).Field("bodyText", &RealNameForm::bodyText);
        t.Field("adultText", &RealNameForm::adultText).Field("minorText", &RealNameForm::minorText);
        t.Field("laterText", &RealNameForm::laterText);
        t.Method("OnAdultButtonClick", &RealNameForm::OnAdultButtonClick);
        t.Method("OnMinorButtonClick", &RealNameForm::OnMinorButtonClick);
        t.Method("OnLaterButtonClick", &RealNameForm::OnLaterButtonClick);
    }

private:
    void Answer(bool isAdult);

    RealNameFormRequest request_;
    bool answered_ = false;
};

}  // namespace Kilnvale
