/*
 * Sorts whatever leaves the trigger by whether its object carries a GameEntity.
 */
#include "game/teapot/HideByBoundary.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "framework/runtime/EntityComponent.h"
#include "game/teapot/GameEntity.h"

namespace Kilnvale {

void HideByBoundary::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (auto* entity = object->GetComponent<GameEntity>()) {
        if (auto* entities = framework::GameFrameworkEntry::GetComponent<framework::EntityComponent>())
            entities->HideEntity(entity);
        // Reached even when there is no entity component, so an object run by the entity framework
        // is not destroyed directly here.
        return;
    }
    engine::Engine::Current().Destroy(object);
}

}  // namespace Kilnvale
