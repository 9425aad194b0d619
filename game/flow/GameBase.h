#pragma once
// A game mode: shows the level's teapot and runs until its game is over.
#include "framework/event/EventPool.h"
#include "game/flow/Constant.h"

namespace Kilnvale {

class GameBase {
public:
    virtual ~GameBase() = default;
    bool GameOver() const { return gameOver_; }
    virtual GameMode Mode() const = 0;

    virtual void Initialize();
    virtual void Shutdown();
    virtual void Update(float elapseSeconds, float realElapseSeconds);
    virtual void OnShowEntitySuccess(void* sender, framework::GameEventArgs& e);
    virtual void OnShowEntityFailure(void* sender, framework::GameEventArgs& e);

protected:
    void SetGameOver(bool value) { gameOver_ = value; }

private:
    bool gameOver_ = false;
    framework::EventToken successToken_ = 0;
    framework::EventToken failureToken_ = 0;
};

}  // namespace Kilnvale
