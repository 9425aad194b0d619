#pragma once
#include "game/flow/states/GameState.h"

namespace Kilnvale {

// The wheel: its form and step, until the percent reaches the done threshold.
class DeformState : public StepFormState<DeformState> {
public:
    void OnEnter(GameFsm& fsm) override;
    void OnUpdate(GameFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GameFsm& fsm, bool isShutdown) override;
};

}  // namespace Kilnvale
