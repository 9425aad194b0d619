/*
 * Publishes the newest form through a static reference, set before the base class initialises it.
 */
#include "game/shaping/FlatForm.h"

namespace Kilnvale {

engine::Ref<FlatForm> FlatForm::instance;

FlatForm* FlatForm::GetInstance() { return instance.Get(); }

void FlatForm::OnInit(framework::UserData& userData) {
    instance = this;
    HintForm::OnInit(userData);
}

void FlatForm::OnDestroy() {
    // Only the current holder clears the slot, so a replacement made earlier stays reachable.
    if (instance.Get() == this) instance.Reset();
    HintForm::OnDestroy();
}

}  // namespace Kilnvale
