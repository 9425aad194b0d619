#include "engine/anim/RoutineRunner.h"

namespace engine {

void RoutineRunner::Update(float) {}

}  // namespace engine
