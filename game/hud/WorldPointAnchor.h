#pragma once
// Keeps a UI element over a point of a scene object, as the main camera shows it: a hint drawn on
// the thing it is about, whatever the screen's shape.
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Kilnvale {

class WorldPointAnchor : public engine::Component {
public:
    std::string scenePath;      // the object, from a root of any loaded scene: "Steps/StepFlat/Objects/clod"
    engine::Vec3 offset{0.0f};  // the point, in the object's own space

    template <class B>
    static void Describe(B& t) {
        t.Field("scenePath", &WorldPointAnchor::scenePath).Field("offset", &WorldPointAnchor::offset);
    }

protected:
    void Update() override;
};

}  // namespace Kilnvale
