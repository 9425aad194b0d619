#pragma once
#include "game/flow/states/GameState.h"

namespace Kilnvale {

// The end: the HUD fades, the settlement scene opens, and the game over restarts the game.
class SettlementState : public GameState<SettlementState> {
public:
    void OnEnter(GameFsm& fsm) override;
    void OnUpdate(GameFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void Clear() override {}
};

}  // namespace Kilnvale
