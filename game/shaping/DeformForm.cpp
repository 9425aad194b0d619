/*
 * Keeps a static reference to the newest form for outside callers, set before the base
 * initialisation runs.
 */
#include "game/shaping/DeformForm.h"

namespace Kilnvale {

engine::Ref<DeformForm> DeformForm::instance;

DeformForm* DeformForm::GetInstance() { return instance.Get(); }

void DeformForm::OnInit(framework::UserData& userData) {
    instance = this;
    HintForm::OnInit(userData);
}

void DeformForm::OnDestroy() {
    // A newer form may already hold the slot, so an older one must not clear it.
    if (instance.Get() == this) instance.Reset();
    HintForm::OnDestroy();
}

}  // namespace Kilnvale
