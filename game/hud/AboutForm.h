#pragma once
// The about screen (form 102): the credits scroll upwards from below the screen and start over
// once they have left it at the top; it has music of its own.
#include "engine/ui/RectTransform.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

class AboutForm : public framework::UIFormLogic {
public:
    engine::Ref<engine::RectTransform> m_Transform;
    float m_ScrollSpeed = 1.0f;  // canvas units per second

    float InitPosition() const { return m_InitPosition; }

    void OnInit(framework::UserData& userData) override;
    void OnOpen(framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, framework::UserData& userData) override;
    // For the back button.
    void OnBackButtonClick() { Close(); }

    template <class B>
    static void Describe(B& t) {
        t.Field("m_Transform", &AboutForm::m_Transform).Field("m_ScrollSpeed", &AboutForm::m_ScrollSpeed);
        t.Method("OnBackButtonClick", &AboutForm::OnBackButtonClick);
    }

private:
    float m_InitPosition = 0.0f;
};

}  // namespace Kilnvale
