#pragma once
#include "engine/anim/Animation.h"
#include "framework/runtime/LatestInstance.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

// The hole step's form: a hint that shows when the step becomes playable and goes with the first hole.
class HoleForm : public framework::UIFormLogic, public framework::LatestInstance<HoleForm> {
public:
    engine::Ref<engine::Animation> anim;

    void ShowAnim();
    void CloseTip();

    template <class B>
    static void Describe(B& t) {
        t.Field("anim", &HoleForm::anim);
    }

protected:
    void Awake() override;
};

}  // namespace Kilnvale
