#pragma once
// Delayed routines owned by a component; they end with it.
#include "engine/scene/Component.h"

namespace engine {

class RoutineRunner {
public:
    // Frame step 5.
    void Update(float deltaSeconds);
};

}  // namespace engine
