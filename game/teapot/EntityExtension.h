/*
 * Static helpers that take the entity component as their first argument and hold no state apart
 * from the id counter. Callers build a data record with an id and a type id, pass it to a Show
 * function, and later reach the entity again through that id.
 */
#pragma once
// Showing the game's entities through the framework's entity component.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/runtime/EntityComponent.h"
#include "game/teapot/EntityData.h"

namespace Kilnvale {

class GameEntity;

class EntityExtension {
public:
    static void ShowTeapot(framework::EntityComponent* entity, std::shared_ptr<TeapotData> data);
    static void ShowClod(framework::EntityComponent* entity, std::shared_ptr<PotteryItem> data);
    static void ShowClodTool(framework::EntityComponent* entity, std::shared_ptr<PotteryItem> data);
    static void ShowEffect(framework::EntityComponent* entity, std::shared_ptr<EffectData> data);
    static void HideEntity(framework::EntityComponent* entity, GameEntity* logic);
    // The entity to attach is given by its logic, the owner only by its id.
    static void AttachEntity(framework::EntityComponent* entity, GameEntity* logic, std::int32_t ownerId,
                             const std::string& parentTransformPath = "", framework::UserData userData = {});
    static GameEntity* GetGameEntity(framework::EntityComponent* entity, std::int32_t entityId);
    // -1, -2, -3, ... over the whole process.
    static std::int32_t GenerateSerialId();

private:
    // Shared path of the Show functions above; it returns silently when the record has no table
    // row.
    static void ShowEntity(framework::EntityComponent* entity, std::type_index logicType,
                           framework::EntityLogicFactory factory, const std::string& entityGroup, std::int32_t priority,
                           std::shared_ptr<EntityData> data);
};

}  // namespace Kilnvale
