/*
 * Turns the button events of one icon into select and confirm reports for its owner. The
 * highlight's active flag is the only selection state, so selectObj must be bound for OnSubmit
 * ever to confirm.
 */
#include "game/teapot/CustomSelectorOption.h"

#include "engine/anim/Animation.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"

namespace Kilnvale {

void CustomSelectorOption::SetTexture(std::shared_ptr<engine::Texture> texture) {
    if (engine::RawImage* image = icon.Get()) image->texture = std::move(texture);
}

void CustomSelectorOption::SetSelect(bool select) {
    if (engine::GameObject* o = selectObj.Get()) o->SetActive(select);
    if (engine::GameObject* o = selectBtn.Get()) o->SetActive(select);
}

bool CustomSelectorOption::IsSelected() const {
    const engine::GameObject* o = selectObj.Get();
    return o && o->activeSelf();
}

void CustomSelectorOption::PlayOwnAnimation() {
    auto* anim = GetComponent<engine::Animation>();
    if (anim && anim->DefaultClip()) anim->Play();
}

void CustomSelectorOption::OnSelect() {
    // Tested before the callback, because CustomSelector::OnClick lights the highlight there and
    // the animation would then be skipped.
    if (!IsSelected()) PlayOwnAnimation();
    if (callback) callback(this, false);
    if (GameEntry::Sound) GameEntry::Sound->PlayUISound(soundId != 0 ? soundId : Constant::UISound::auclick);
}

void CustomSelectorOption::OnSubmit() {
    if (!IsSelected()) {
        PlayOwnAnimation();
        // Lighting the highlight before OnSelect keeps the animation from being started twice;
        // confirming takes a further submit.
        SetSelect(true);
        OnSelect();
        return;
    }
    if (callback) callback(this, true);
}

}  // namespace Kilnvale
