/*
 * Counts the time since the entity was last shown and asks the entity component to hide it once
 * its data's keep time is reached.
 */
#include "game/teapot/Effect.h"

#include "framework/runtime/EntityComponent.h"

namespace Kilnvale {

void Effect::OnShow(framework::UserData& userData) {
    GameEntity::OnShow(userData);
    // Null when the data is not an EffectData; OnUpdate() then returns early and never hides the
    // effect.
    effectData_ = std::dynamic_pointer_cast<EffectData>(EntityDataOf(userData));
    elapsed_ = 0.0f;
}

void Effect::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    GameEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!effectData_) return;
    elapsed_ += elapseSeconds;
    if (elapsed_ >= effectData_->KeepTime())
        if (auto* entities = framework::GameFrameworkEntry::GetComponent<framework::EntityComponent>())
            entities->HideEntity(this);
}

}  // namespace Kilnvale
