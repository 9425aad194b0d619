#pragma once
#include "game/flow/states/GameState.h"

namespace Kilnvale {

// The holes: its form and step, the teapot in its working pose, until the done threshold.
class DigHoleState : public StepFormState<DigHoleState> {
public:
    void OnEnter(GameFsm& fsm) override;
    void OnUpdate(GameFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GameFsm& fsm, bool isShutdown) override;
};

}  // namespace Kilnvale
