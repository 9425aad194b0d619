#pragma once
// The game's entity base: keeps the data it was shown with and places itself from it.
#include <memory>

#include "engine/anim/Animation.h"
#include "framework/runtime/EntityLogic.h"
#include "game/teapot/EntityData.h"

namespace Kilnvale {

class GameEntity : public framework::EntityLogic {
public:
    void OnInit(framework::UserData& userData) override;
    void OnShow(framework::UserData& userData) override;

    const std::shared_ptr<EntityData>& Data() const { return entityData_; }
    engine::Animation* CachedAnimation() const { return cachedAnimation_.Get(); }

protected:
    std::shared_ptr<EntityData> entityData_;
    engine::Ref<engine::Animation> cachedAnimation_;
};

// The EntityData held in user data (shown entities get a shared_ptr to their record), or none.
std::shared_ptr<EntityData> EntityDataOf(framework::UserData& userData);

}  // namespace Kilnvale
