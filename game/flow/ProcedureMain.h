#pragma once
// The procedure a game is played in. It owns the game modes, initialises the current one on each
// entry (the mode itself does its set-up once), updates it, and performs the scene jumps it asks for.
#include <cstdint>
#include <map>
#include <memory>

#include "game/flow/Constant.h"
#include "game/flow/GameBase.h"
#include "game/flow/ProcedureBase.h"

namespace Kilnvale {

class ProcedureMain : public ProcedureBase {
public:
    ProcedureMain();
    bool UseNativeDialog() const override { return false; }

    void OnInit(ProcedureOwner& fsm) override;
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;
    void OnDestroy(ProcedureOwner& fsm) override;
    void Clear() override {}

    // A jump to this scene on the next update; 0 or less asks for nothing.
    void SkipToScene(std::int32_t nextSceneId) { m_NextSceneId = nextSceneId; }
    GameBase* CurrentGame() const { return m_CurrentGame; }

private:
    std::map<GameMode, std::unique_ptr<GameBase>> m_Games;
    GameBase* m_CurrentGame = nullptr;
    std::int32_t m_NextSceneId = 0;
};

}  // namespace Kilnvale
