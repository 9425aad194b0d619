#pragma once
// The whole game on the test world: framework, procedures and the shipped content, settings kept
// in memory. Frames advance on demand; touches go through the input feed.
#include <functional>
#include <memory>
#include <string>

#include "game/GameApp.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class GameWorld {
public:
    // `pieces`: the shelf's folder (none: one in memory for this game). Settings are kept in
    // `settingsPath` when one is given, else in memory only.
    explicit GameWorld(bool noSdk = true, std::shared_ptr<framework::DataFolder> pieces = nullptr,
                       const std::string& settingsPath = {});
    ~GameWorld();

    TestWorld& World() { return world_; }
    engine::Engine& Engine() { return world_.Engine(); }
    void Advance(int frames = 1) { world_.Advance(frames); }
    void AdvanceSeconds(float seconds) { world_.AdvanceSeconds(seconds); }
    // Advances until the condition holds; false if it still does not after `maxSeconds`.
    bool AdvanceUntil(const std::function<bool()>& condition, float maxSeconds = 10.0f);

    // From launch into the flattening step of a game started from the menu; false when the menu,
    // the step configuration or the game does not come.
    bool StartGame();
    // Waits for the current step to take input, reports `percent` as its logic would, and presses
    // the HUD's next button once it shows; false when the flow does not move on.
    bool FinishStep(int percent, bool done = false);

    // Fires a step event as the step logic would.
    void FireStep(int percent, bool done = false, bool gameOver = false);
    // The name of the "pottery" state machine's current state ("FlatState"), or empty.
    std::string CurrentGameState() const;
    // The name of the current procedure ("ProcedureMenu"), or empty.
    std::string CurrentProcedure() const;

private:
    TestWorld world_;
    std::unique_ptr<Kilnvale::GameApp> game_;
};

}  // namespace testing_support
