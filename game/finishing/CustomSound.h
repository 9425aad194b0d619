#pragma once
// Lets content make sounds without code of its own: animation events and buttons call these by
// name with a sound id.
#include "engine/scene/Component.h"

namespace Kilnvale {

class CustomSound : public engine::Component {
public:
    // A sound of the "Sound" table; the serial id is not kept, so it cannot be stopped.
    void PlaySound(int soundId);
    // A sound of the "UISound" table.
    void PlayUISound(int soundId);

    template <class B>
    static void Describe(B& t) {
        t.Method("PlaySound", &CustomSound::PlaySound).Method("PlayUISound", &CustomSound::PlayUISound);
    }
};

}  // namespace Kilnvale
