#pragma once
// Pausing a game: Escape or the back gesture opens the pause menu over whatever is on screen.
// While it is open game time stands still (timers, tweens, clips, ramps and rings all wait) and
// the world behind it takes no touches; only the menu answers.
#include <optional>

namespace Kilnvale {

class GamePause {
public:
    // Escape / back this frame: opens the menu, or closes it again when it is open.
    static void HandleBack();
    static bool IsPaused() { return paused; }

    static void Pause();
    static void Resume();
    // Back to the menu: a fresh start of the game, the way the settlement's continue button ends one.
    static void BackToMenu();
    // Only where the platform lets a program quit itself.
    static void Quit();

    // Forgets a pause without touching the engine (a new game on a new engine).
    static void Reset();

private:
    static void Unfreeze();

    static inline bool paused = false;
    static inline float timeScaleBefore = 1.0f;
    static inline std::optional<int> formId;
};

}  // namespace Kilnvale
