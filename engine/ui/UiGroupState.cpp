/*
 * Folds the enabled canvas groups on an object and its ancestors into one state.
 */
#include "engine/ui/UiGroupState.h"

#include <vector>

#include "engine/ui/CanvasGroup.h"

namespace engine {

UiGroupState UiGroupState::Below(const GameObject& object) const {
    UiGroupState state = *this;
    for (auto& c : object.Components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || !group->enabled()) continue;
        // Discards everything inherited: alpha 0.5 above and 0.8 here give 0.8, not 0.4.
        if (group->ignoreParentGroups) state = {};
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

UiGroupState UiGroupState::Of(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    UiGroupState state;
    // Runs from the root down, so a group that ignores its parents cancels only what came before
    // it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = state.Below(**it);
    return state;
}

}  // namespace engine
