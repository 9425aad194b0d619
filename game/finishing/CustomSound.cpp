/*
 * Forwards sound ids from content to the shared sound component, dropping the call when that
 * component is absent.
 */
#include "game/finishing/CustomSound.h"

#include "framework/runtime/SoundComponent.h"
#include "game/flow/GameEntry.h"

namespace Kilnvale {

void CustomSound::PlaySound(int soundId) {
    if (GameEntry::Sound) GameEntry::Sound->PlaySound(soundId);
}

void CustomSound::PlayUISound(int soundId) {
    if (GameEntry::Sound) GameEntry::Sound->PlayUISound(soundId);
}

}  // namespace Kilnvale
