#pragma once
// Fades and locks a whole UI subtree: alpha multiplies every graphic on this object and below,
// interactable gates buttons, blocksRaycasts lets pointers pass through. Groups nest by
// multiplying (alpha) and and-ing (flags) unless a group ignores its parents.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class B>
    static void Describe(B& t) {
        t.Field("alpha", &CanvasGroup::alpha).Field("interactable", &CanvasGroup::interactable);
        t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

}  // namespace engine
