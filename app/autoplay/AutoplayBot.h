#pragma once
// A bot that plays whole games as a player would: it reads the game's state to decide, but acts
// only by touching the screen where things are (through the camera and the UI layout).
#include <string>

#include "app/autoplay/TouchScript.h"

namespace engine {
class Engine;
}

namespace app {

struct AutoplayOptions {
    enum class Skill { Best, Good, Poor };
    enum class Firing { Low, Mid, High };
    int level = 0;
    Skill skill = Skill::Best;
    Firing firing = Firing::Low;
};

class AutoplayBot {
public:
    explicit AutoplayBot(AutoplayOptions options) : options_(options) {}
    // Before each frame: decides what to do next when idle, and plays this frame's touches.
    void BeforeFrame(engine::Engine& engine);
    const char* FiringName() const;
    // Why the bot cannot play as asked (a level the content does not have), or empty.
    const std::string& Failure() const { return failure_; }

private:
    void Decide();
    bool TapUi(const std::string& path, float settle = 0.35f);
    void Flatten();
    void Throw();
    void DigHoles();
    void ChooseParts();
    void PressSeal();
    void Fire();

    AutoplayOptions options_;
    std::string failure_;
    TouchScript script_;
    float dt_ = 1.0f / 60.0f;
    std::string lastState_;
    int flatStrikes_ = 0;
    bool throwing_ = false;
    int throwFrames_ = 0;
    int choices_ = 0;
    bool sealChosen_ = false;
    int sealTries_ = 0;
    bool firingStarted_ = false;
    float firingWait_ = 0.0f;
};

}  // namespace app
