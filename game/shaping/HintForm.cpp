/*
 * Hides the hint animation's object at initialisation, lets ShowAnim reveal it, and lets CloseTip
 * retire the hint through a flag that is never set again here.
 */
#include "game/shaping/HintForm.h"

namespace Kilnvale {

void HintForm::OnInit(framework::UserData& userData) {
    framework::UIFormLogic::OnInit(userData);
    if (engine::Animation* a = anim.Get()) a->gameObject()->SetActive(false);
}

void HintForm::ShowAnim() {
    if (engine::Animation* a = anim.Get()) {
        a->gameObject()->SetActive(true);
        a->Play();
    }
}

void HintForm::CloseTip() {
    if (!isActive) return;
    if (engine::Animation* a = anim.Get()) a->Stop();
    if (engine::GameObject* t = tip.Get()) t->SetActive(false);
    isActive = false;
}

}  // namespace Kilnvale
