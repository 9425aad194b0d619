#pragma once
// The one game mode: the teapot, the HUD and the "pottery" state machine from the flattening
// step to the settlement. The game ends by restarting the application.
#include <optional>
#include <vector>

#include "framework/fsm/FsmState.h"
#include "framework/fsm/IFsm.h"
#include "game/flow/GameBase.h"

namespace Kilnvale {

class CommonGame : public GameBase {
public:
    ~CommonGame() override;
    GameMode Mode() const override { return GameMode::Common; }
    void Initialize() override;
    void Shutdown() override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void OnShowEntitySuccess(void* sender, framework::GameEventArgs& e) override;

    void GameStart();
    void RestartGame();

    bool init = false;
    framework::IFsm<CommonGame>* fsm = nullptr;
    std::vector<framework::FsmState<CommonGame>*> stateList;
    std::optional<int> formId;

private:
    void ReleaseStates();
};

}  // namespace Kilnvale
