#pragma once
// Turns its object about its own up direction every frame, whatever the step is doing (props that
// spin on their own, such as the wheel's decoration).
#include "engine/scene/Component.h"

namespace Kilnvale {

class CustomRotation : public engine::Component {
public:
    float speed = 100.0f;  // degrees per second

    template <class B>
    static void Describe(B& t) {
        t.Field("speed", &CustomRotation::speed);
    }

protected:
    void Update() override;
};

}  // namespace Kilnvale
