#pragma once
// What the canvas groups above an object (and on it) say about it.
#include "engine/scene/GameObject.h"

namespace engine {

struct UiGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The state below `object` given the state above it (its own enabled groups applied).
    UiGroupState Below(const GameObject& object) const;
    // The state of `object`, walking up from it.
    static UiGroupState Of(const GameObject& object);
};

}  // namespace engine
