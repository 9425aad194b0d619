#pragma once
// The autoplay bot with a careless player's hand on top: at every step it may tap, hold or drag
// somewhere random, put a second finger down, pause, switch the language or quit the game. The
// bot still plays, so every step and form sees the noise, not only the first one.
#include <cstdint>
#include <random>
#include <string>

#include "app/autoplay/AutoplayBot.h"
#include "engine/math/Math.h"

namespace engine {
class Engine;
}

namespace app {

class ChaosBot {
public:
    ChaosBot(std::uint64_t seed, AutoplayOptions options);
    void BeforeFrame(engine::Engine& engine);
    // The furthest the game got: "menu", then the step states ("FlatState" .. "SettlementState").
    const std::string& Reached() const { return reached_; }
    bool QuitRequested() const { return quit_; }
    const std::string& Failure() const { return bot_.Failure(); }

private:
    void Mischief(engine::Engine& engine);
    engine::Vec2 AnyPoint(const engine::Engine& engine);

    AutoplayBot bot_;
    std::mt19937_64 random_;
    std::string reached_ = "start";
    int reachedRank_ = -1;
    int pauseFrames_ = 0;
    // A held stray finger: id, frames left, and where it drags to.
    int strayId_ = -1;
    int strayFrames_ = 0;
    engine::Vec2 strayAt_{0.0f}, strayTo_{0.0f};
    bool quit_ = false;
};

}  // namespace app
