#pragma once
#include "game/flow/states/GameState.h"

namespace Kilnvale {

// Choosing handle, spout and lid: the step, then its form, until the done threshold.
class CompState : public StepFormState<CompState> {
public:
    void OnEnter(GameFsm& fsm) override;
    void OnUpdate(GameFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GameFsm& fsm, bool isShutdown) override;
};

}  // namespace Kilnvale
