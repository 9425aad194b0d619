#include "engine/anim/AnimationSystem.h"

namespace engine {

void AnimationSystem::Update(float) {}

}  // namespace engine
