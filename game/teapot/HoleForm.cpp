/*
 * Keeps the hint inactive except between ShowAnim() and CloseTip(); Awake() registers the form so
 * that Hole::HoldUp() can reach it through GetInstance().
 */
#include "game/teapot/HoleForm.h"

namespace Kilnvale {

void HoleForm::Awake() {
    BecomeInstance();
    if (auto* a = anim.Get()) a->gameObject()->SetActive(false);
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
