#pragma once
// A step form whose hint animation plays once the step becomes operable and is hidden for good the
// first time the player really works the clay.
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

class HintForm : public framework::UIFormLogic {
public:
    engine::Ref<engine::GameObject> tip;  // the hint object
    engine::Ref<engine::Animation> anim;  // the hint animation
    bool isActive = true;

    // Shows the hint animation's object and plays it.
    void ShowAnim();
    // The first call stops the animation and hides the hint; later calls do nothing.
    void CloseTip();

    void OnInit(framework::UserData& userData) override;

    template <class B>
    static void Describe(B& t) {
        t.Field("tip", &HintForm::tip).Field("anim", &HintForm::anim);
    }
};

}  // namespace Kilnvale
