#pragma once
// Turns the primary pointer's frames into UI events: enter/exit as the topmost target changes,
// down to the pressed handler, drag once the pointer has travelled past a threshold, up to the
// object that got the down, and a click when the release lands on that same object.
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// One frame of the primary pointer.
struct PointerFrame {
    Vec2 position{0.0f};
    bool down = false;  // pressed this frame
    bool up = false;    // released this frame
    bool held = false;
    bool present = false;  // the pointer has ever reported a position (else no hover)
};

class PointerEventDispatcher {
public:
    float dragThreshold = 10.0f;  // screen pixels the pointer travels before a drag begins

    // `hit` is the topmost raycast target under frame.position, or none.
    void Process(const PointerFrame& frame, GameObject* hit);
    const PointerEventData& Data() const { return data_; }

private:
    void UpdateHover(GameObject* hit);
    void Press(GameObject* hit);
    void Drag();
    void Release(GameObject* hit);

    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;  // the hovered object and its parents, child first
    bool pressing_ = false;
    Vec2 lastPosition_{0.0f};
    bool hasLastPosition_ = false;
};

}  // namespace engine
