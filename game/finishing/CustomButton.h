#pragma once
// A push button that clicks audibly. Content listeners on onClick run as well; disableSound
// keeps the button silent without touching them.
#include "engine/ui/Button.h"

namespace Kilnvale {

class CustomButton : public engine::Button {
public:
    // Plays the UI click unless the button is silenced.
    void ClickSound();

    bool DisableSound() const { return disableSound; }

    template <class B>
    static void Describe(B& t) {
        t.Field("disableSound", &CustomButton::disableSound);
    }

protected:
    void Awake() override;

private:
    bool disableSound = false;
};

}  // namespace Kilnvale
