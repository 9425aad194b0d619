#pragma once
#include "game/flow/states/GameState.h"

namespace Kilnvale {

// Flattening: its form, until the percent reaches the done threshold.
class FlatState : public StepFormState<FlatState> {
public:
    void OnEnter(GameFsm& fsm) override;
    void OnUpdate(GameFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GameFsm& fsm, bool isShutdown) override;
};

}  // namespace Kilnvale
