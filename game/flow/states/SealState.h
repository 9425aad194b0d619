#pragma once
#include "game/flow/states/GameState.h"

namespace Kilnvale {

// The seal: no percent on the HUD; the step ends with the done flag.
class SealState : public StepFormState<SealState> {
public:
    void OnEnter(GameFsm& fsm) override;
    void OnUpdate(GameFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GameFsm& fsm, bool isShutdown) override;
};

}  // namespace Kilnvale
