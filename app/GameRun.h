#pragma once
// One run of the program, the same on every platform: a session played on an engine, one frame at a
// time. A restart asked for by the game ends that engine and starts the session again on a new one,
// as a fresh launch would, while the window, its GL context and the sound device stay. Desktop and
// headless runners loop Frame(); the browser calls it from the page's animation callback.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/Platform.h"
#include "engine/input/InputRecording.h"

namespace app {

// What the run plays on. Without a window it is headless: fixed steps, nothing shown.
struct RunPlatform {
    engine::IWindow* window = nullptr;
    engine::IRenderer* renderer = nullptr;
    engine::IAudioDevice* audio = nullptr;
};

class GameRun {
public:
    GameRun(const Options& options, Session& session, RunPlatform platform);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Reads the replay and starts the first game; false with a one-line reason. The exit code of a
    // run that could not begin is ExitCode().
    bool Begin(std::string& error);
    // One frame: input, engine tick (UI, components, framework, timers, tweens, animation), render,
    // sound. False once the run is over; End() then closes it.
    bool Frame();
    // Writes the recording and prints the summary line; returns the process exit code.
    int End();
    int ExitCode() const { return exitCode_; }

    // Frames of the game for each frame shown, with fixed steps (--speed).
    void SetSpeed(int speed) { speed_ = speed; }

    // Also called by the window's suspend listener, which Begin() installs.
    void SetSuspended(bool suspended);

    engine::Engine* CurrentEngine() { return engine_.get(); }
    int FramesRun() const { return frame_; }
    int GamesStarted() const { return gamesStarted_; }
    // The summary of the game that ended last (or of the one being played, once End() ran).
    const nlohmann::ordered_json& LastGameSummary() const { return summary_; }

private:
    bool StartGame(std::string& error);
    void EndGame();
    // One frame of the game, drawn or not; false once the run is over.
    bool Step(bool draw);
    float NextStep();
    bool DrawsLastFrameOnly() const;
    void Finish(int exitCode);

    const Options& options_;
    Session& session_;
    RunPlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
    engine::InputRecording replay_;
    engine::InputRecording record_;
    nlohmann::ordered_json summary_;
    int budget_ = 0;  // frames; negative: no limit
    int games_ = 1;   // negative: no limit
    int frame_ = 0;
    int gamesStarted_ = 0;
    float gameTime_ = 0.0f;  // of the games already ended
    double lastClock_ = 0.0;
    bool fixedStep_ = true;
    int speed_ = 1;
    bool finished_ = false;
    bool ended_ = false;
    int exitCode_ = 0;
    std::string failure_;  // why the session failed the run (see Session::Failure)
};

}  // namespace app
