#pragma once
#include "game/flow/states/GameState.h"

namespace Kilnvale {

// Between steps: the HUD slides its next button in; pressing it enters the next step.
class NextStepState : public GameState<NextStepState> {
public:
    GameFsm* owner = nullptr;
    void OnEnter(GameFsm& fsm) override;
    void OnLeave(GameFsm& fsm, bool isShutdown) override;
    void NextStep();
    void Clear() override { owner = nullptr; }
};

}  // namespace Kilnvale
