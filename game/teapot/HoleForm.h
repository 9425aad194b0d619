#pragma once
#include "engine/anim/Animation.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

// The hole step's form: a hint that shows when the step becomes playable and goes with the first hole.
class HoleForm : public framework::UIFormLogic {
public:
    engine::Ref<engine::Animation> anim;

    static HoleForm* GetInstance() { return instance_; }
    void ShowAnim();
    void CloseTip();

    template <class B>
    static void Describe(B& t) {
        t.Field("anim", &HoleForm::anim);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static HoleForm* instance_;
};

}  // namespace Kilnvale
