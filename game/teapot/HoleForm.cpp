/*
 * Keeps its animation hidden until ShowAnim, while a static pointer gives access to the form.
 */
#include "game/teapot/HoleForm.h"

namespace Kilnvale {

HoleForm* HoleForm::instance_ = nullptr;

void HoleForm::Awake() {
    instance_ = this;
    if (auto* a = anim.Get()) a->gameObject()->SetActive(false);
}

void HoleForm::OnDestroy() {
    // Leaves the pointer alone if another form has since taken it.
    if (instance_ == this) instance_ = nullptr;
}

void HoleForm::ShowAnim() {
    if (auto* a = anim.Get()) {
        a->gameObject()->SetActive(true);
        a->Play();
    }
}

void HoleForm::CloseTip() {
    if (auto* a = anim.Get()) {
        a->Stop();
        a->gameObject()->SetActive(false);
    }
}

}  // namespace Kilnvale
