/*
 * Turns a data record into a shown entity. The public Show functions differ only in the logic
 * class, group and priority they hand to the private ShowEntity(), which looks up the asset name
 * by the record's type id and passes the request to the framework. The remaining functions are
 * null-checked wrappers around the entity component, plus a counter for entity ids.
 */
#include "game/teapot/EntityExtension.h"

#include "framework/datatable/rows/DREntity.h"
#include "framework/runtime/DataComponents.h"
#include "game/flow/AssetUtility.h"
#include "game/flow/Constant.h"
#include "game/shaping/Clod.h"
#include "game/teapot/Effect.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

// The type index and the factory must name the same logic class, since nothing here compares them.
void EntityExtension::ShowEntity(framework::EntityComponent* entity, std::type_index logicType,
                                 framework::EntityLogicFactory factory, const std::string& entityGroup,
                                 std::int32_t priority, std::shared_ptr<EntityData> data) {
    if (!data || !entity) return;
    auto* tables = framework::GameFrameworkEntry::GetComponent<framework::DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<framework::DREntity>() : nullptr;
    const framework::DREntity* row = table ? table->GetDataRow(data->TypeId()) : nullptr;
    // No table, or no row for the type id, means nothing is shown and the caller is not told.
    if (!row) return;
    // The record itself travels on as user data, which is how the shown entity's logic gets hold
    // of it.
    entity->ShowEntity(data->Id(), logicType, std::move(factory), AssetUtility::GetEntityAsset(row->assetName),
                       entityGroup, priority, framework::UserData(data));
}

void EntityExtension::ShowTeapot(framework::EntityComponent* entity, std::shared_ptr<TeapotData> data) {
    ShowEntity(
        entity, typeid(Teapot), [] { return std::make_unique<Teapot>(); }, "PotteryItem",
        Constant::AssetPriority::PotteryItem, std::move(data));
}

void EntityExtension::ShowClod(framework::EntityComponent* entity, std::shared_ptr<PotteryItem> data) {
    ShowEntity(
        entity, typeid(Clod), [] { return std::make_unique<Clod>(); }, "PotteryItem",
        Constant::AssetPriority::PotteryItem, std::move(data));
}

void EntityExtension::ShowClodTool(framework::EntityComponent* entity, std::shared_ptr<PotteryItem> data) {
    // The tool is a plain scene behaviour; its template carries it, shown under the game's entity base.
    ShowEntity(
        entity, typeid(GameEntity), [] { return std::make_unique<GameEntity>(); }, "PotteryItem",
        Constant::AssetPriority::PotteryItem, std::move(data));
}

void EntityExtension::ShowEffect(framework::EntityComponent* entity, std::shared_ptr<EffectData> data) {
    ShowEntity(
        entity, typeid(Effect), [] { return std::make_unique<Effect>(); }, "Effect",
        Constant::AssetPriority::EffectAsset, std::move(data));
}

// A null component or logic makes this a no-op, so callers can pass an entity they may not have.
void EntityExtension::HideEntity(framework::EntityComponent* entity, GameEntity* logic) {
    if (entity && logic) entity->HideEntity(logic);
}

void EntityExtension::AttachEntity(framework::EntityComponent* entity, GameEntity* logic, std::int32_t ownerId,
                                   const std::string& parentTransformPath, framework::UserData userData) {
    if (entity && logic) entity->AttachEntity(logic->Id(), ownerId, parentTransformPath, std::move(userData));
}

// Null covers three cases: no component, an unknown id where the lookup yields null, and an entity
// whose logic is not a GameEntity.
GameEntity* EntityExtension::GetGameEntity(framework::EntityComponent* entity, std::int32_t entityId) {
    return entity ? dynamic_cast<GameEntity*>(entity->GetEntity(entityId)) : nullptr;
}

std::int32_t EntityExtension::GenerateSerialId() {
    static std::int32_t serial = 0;
    // Decremented before it is returned, so the first id is -1 and 0 is not handed out first. The
    // counter is a plain static without locking, so calls must stay on one thread.
    return --serial;
}

}  // namespace Kilnvale
