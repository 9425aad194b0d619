#pragma once
// What a pointer handler learns about the primary pointer. One instance lives across a whole
// press, so handlers see the same press position and pressed object from down to up.
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0.0f};              // screen pixels, origin bottom-left, y up
    Vec2 delta{0.0f};                 // since the previous frame
    Vec2 pressPosition{0.0f};         // where the current press began
    Ref<GameObject> pointerEnter;     // topmost raycast target under the pointer now
    Ref<GameObject> pointerPress;     // the object that received the down
    Ref<GameObject> rawPointerPress;  // the raycast target hit at the down
    Ref<GameObject> pointerDrag;      // the object that receives drag events
    bool dragging = false;
    bool eligibleForClick = false;  // false once a drag took the press away
};

}  // namespace engine
