#pragma once
#include "game/flow/states/GameState.h"

namespace Kilnvale {

// The kiln: the teapot is carried in, and 4 s later the kiln scene and its form open.
class FiringState : public StepFormState<FiringState> {
public:
    void OnEnter(GameFsm& fsm) override;
    void OnUpdate(GameFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GameFsm& fsm, bool isShutdown) override;
    void openFiringScene();
};

}  // namespace Kilnvale
