#pragma once
// What a run plays: the game, or a plain content scene. The runners drive a session frame by
// frame and ask it for the summary line at the end.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

class Session {
public:
    virtual ~Session() = default;
    // False with a one-line reason when the session cannot start (bad content, say).
    virtual bool Start(engine::Engine& engine, std::string& error) = 0;
    // Called before every frame (the autoplay bot touches the screen here).
    virtual void BeforeFrame(engine::Engine&) {}
    // Called after every frame.
    virtual void AfterFrame(engine::Engine&) {}
    // The game asked to end (quit) or to start again (restart).
    virtual bool QuitRequested() const { return false; }
    virtual bool RestartRequested() const { return false; }
    // Why the run failed, or empty: a refused option found only once the game runs, an error
    // logged in a chaos game. The runners stop at once and exit non-zero.
    virtual std::string Failure() const { return {}; }
    // Before the engine goes: everything the session made is released.
    virtual void Stop() {}
    virtual void WriteSummary(nlohmann::ordered_json& summary) const = 0;
};

}  // namespace app
