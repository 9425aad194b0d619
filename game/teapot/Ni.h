#pragma once
#include "engine/scene/Component.h"

namespace Kilnvale {

// The clay piece carried onto the wheel at the start of the wheel step.
class Ni : public engine::Component {
public:
    void OnMoveDone();

    template <class B>
    static void Describe(B& t) {
        t.Method("OnMoveDone", &Ni::OnMoveDone);
    }

protected:
    void Start() override;
};

}  // namespace Kilnvale
