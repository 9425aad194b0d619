/*
 * Unpacks the record from the user data and places the entity by it each time it is shown.
 */
#include "game/teapot/GameEntity.h"

#include <fmt/format.h>

namespace Kilnvale {

// any_cast matches the exact stored type and does not see inheritance, so a pointer to each
// derived record needs a test of its own. A new record type stored directly needs another line
// here.
std::shared_ptr<EntityData> EntityDataOf(framework::UserData& userData) {
    if (auto* p = std::any_cast<std::shared_ptr<EntityData>>(&userData)) return *p;
    if (auto* p = std::any_cast<std::shared_ptr<TeapotData>>(&userData)) return *p;
    if (auto* p = std::any_cast<std::shared_ptr<PotteryItem>>(&userData)) return *p;
    if (auto* p = std::any_cast<std::shared_ptr<EffectData>>(&userData)) return *p;
    return nullptr;
}

void GameEntity::OnInit(framework::UserData& userData) {
    framework::EntityLogic::OnInit(userData);
    cachedAnimation_ = engine::Ref<engine::Animation>(gameObject()->GetComponent<engine::Animation>());
}

void GameEntity::OnShow(framework::UserData& userData) {
    framework::EntityLogic::OnShow(userData);
    auto data = EntityDataOf(userData);
    // Without a record the entity keeps its former data, name and placement.
    if (!data) return;
    entityData_ = data;
    gameObject()->SetName(fmt::format("[Entity {0}]", data->Id()));
    transform()->SetLocalPosition(data->Position());
    transform()->SetLocalRotation(data->Rotation());
    transform()->SetLocalScale(engine::Vec3(1.0f));
}

}  // namespace Kilnvale
