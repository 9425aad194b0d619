/*
 * Adds the UI click sound as one more onClick listener on awaking, after the base button has set
 * itself up.
 */
#include "game/finishing/CustomButton.h"

#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"

namespace Kilnvale {

void CustomButton::Awake() {
    engine::Button::Awake();
    onClick.AddListener([this] { ClickSound(); });
}

void CustomButton::ClickSound() {
    if (disableSound || !GameEntry::Sound) return;
    GameEntry::Sound->PlayUISound(Constant::UISound::auclick);
}

}  // namespace Kilnvale
