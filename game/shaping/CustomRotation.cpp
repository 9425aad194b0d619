/*
 * Each frame rotates the object by speed times the frame time, keeping its rate frame-rate
 * independent.
 */
#include "game/shaping/CustomRotation.h"

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

namespace Kilnvale {

void CustomRotation::Update() {
    engine::Transform* t = transform();
    t->Rotate(t->up(), speed * engine::Engine::Current().GetTime().deltaTime);
}

}  // namespace Kilnvale
