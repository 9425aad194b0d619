/*
 * Gives game modes their common set-up and tear-down: Initialize subscribes to the two show-entity
 * events before it asks for the level's teapot, and Shutdown drops both subscriptions through the
 * saved tokens. The events are forwarded to virtual handlers that do nothing here, as does Update,
 * so a derived mode overrides what it needs.
 */
#include "game/flow/GameBase.h"

#include "framework/runtime/EventComponent.h"
#include "framework/runtime/FrameworkEvents.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/teapot/EntityData.h"
#include "game/teapot/EntityExtension.h"

namespace Kilnvale {

void GameBase::Initialize() {
    successToken_ =
        GameEntry::Event->Subscribe(framework::ShowEntitySuccessEventArgs::EventId(),
                                    [this](void* s, framework::GameEventArgs& e) { OnShowEntitySuccess(s, e); });
    failureToken_ =
        GameEntry::Event->Subscribe(framework::ShowEntityFailureEventArgs::EventId(),
                                    [this](void* s, framework::GameEventArgs& e) { OnShowEntityFailure(s, e); });
    // With no step manager or no level config, the PotteryTeapot type is shown instead.
    const LevelConfig* level = GameEntry::Step ? GameEntry::Step->levelConfig : nullptr;
    const std::int32_t type = level ? level->teapotType : Constant::EntityType::PotteryTeapot;
    EntityExtension::ShowTeapot(GameEntry::Entity, std::make_shared<TeapotData>(type, type));
    gameOver_ = false;
}

void GameBase::Shutdown() {
    if (!GameEntry::Event) return;
    // The subscribed lambdas hold a raw this and the destructor does not unsubscribe, so this must
    // run before the object goes away.
    GameEntry::Event->Unsubscribe(framework::ShowEntitySuccessEventArgs::EventId(), successToken_);
    GameEntry::Event->Unsubscribe(framework::ShowEntityFailureEventArgs::EventId(), failureToken_);
}

void GameBase::Update(float, float) {}
void GameBase::OnShowEntitySuccess(void*, framework::GameEventArgs&) {}
void GameBase::OnShowEntityFailure(void*, framework::GameEventArgs&) {}

}  // namespace Kilnvale
