#pragma once
#include <cstdint>

#include "framework/event/EventPool.h"
#include "game/flow/ProcedureBase.h"

namespace Kilnvale {

// Leaves every loaded scene and loads the one named by "NextSceneId"; then the menu (scene 1) or
// the main game (any other scene). Objects outside the scenes live on. A scene that cannot be
// loaded (no table row, a broken document) leads back to the menu.
class ProcedureChangeScene : public ProcedureBase {
public:
    static constexpr std::int32_t kMenuSceneId = 1;

    bool UseNativeDialog() const override { return false; }
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;
    void Clear() override {}

private:
    void Load(std::int32_t sceneId);

    bool changeToMenu_ = false;
    bool failed_ = false;
    bool isChangeSceneComplete_ = false;
    std::int32_t backgroundMusicId_ = 0;
    framework::EventToken successToken_ = 0;
    framework::EventToken failureToken_ = 0;
};

}  // namespace Kilnvale
