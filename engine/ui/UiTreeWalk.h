#pragma once
// Draw order inside a canvas: parents before children, earlier siblings before later ones (so
// later ones are on top). Inactive objects and their subtrees are skipped.
#include "engine/scene/GameObject.h"
#include "engine/ui/UiGroupState.h"

namespace engine {

// Calls visit(object, groupState) for `object` and each active descendant in draw order.
template <class Visit>
void WalkUiTree(GameObject& object, const UiGroupState& above, Visit&& visit) {
    if (!object.activeSelf() || object.IsDestroyed()) return;
    const UiGroupState state = above.Below(object);
    visit(object, state);
    // Index loop: a visitor that adds a child must not invalidate the walk.
    for (std::size_t i = 0; i < object.children().size(); ++i) WalkUiTree(*object.children()[i], state, visit);
}

// The group state a canvas root inherits from the objects above it.
inline UiGroupState GroupStateAbove(const GameObject& object) {
    return object.parent() ? UiGroupState::Of(*object.parent()) : UiGroupState{};
}

}  // namespace engine
