#pragma once
// The pause menu (form 230): resume, back to the menu, and quit where the platform allows it. It
// shows at once and closes at once, since game time stands still while it is open.
#include "engine/scene/GameObject.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

class PauseForm : public framework::UIFormLogic {
public:
    engine::Ref<engine::GameObject> quitButton;  // hidden where a program cannot quit itself

    void OnOpen(framework::UserData& userData) override;
    void OnResumeButtonClick();
    void OnMenuButtonClick();
    void OnQuitButtonClick();

    template <class B>
    static void Describe(B& t) {
        t.Field("quitButton", &PauseForm::quitButton);
        t.Method("OnResumeButtonClick", &PauseForm::OnResumeButtonClick)
            .Method("OnMenuButtonClick", &PauseForm::OnMenuButtonClick)
            .Method("OnQuitButtonClick", &PauseForm::OnQuitButtonClick);
    }
};

}  // namespace Kilnvale
