#include "app/GameRun.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "app/StopSignal.h"
#include "engine/core/AllocatorTuning.h"
#include "engine/render/Screenshot.h"

namespace app {

GameRun::GameRun(const Options& options, Session& session, RunPlatform platform)
    : options_(options), session_(session), platform_(platform) {
    const bool headless = !platform_.window;
    // The bot and the headless run count on fixed steps: a game then plays the same everywhere.
    fixedStep_ = headless || options.autoplay || options.fixedStep;
    speed_ = options.speed;
    games_ = options.games > 0 ? options.games : (headless || options.autoplay ? 1 : -1);
}

GameRun::~GameRun() {
    if (platform_.window) platform_.window->SetSuspendListener(nullptr);
    if (engine_) EndGame();
}

bool GameRun::Begin(std::string& error) {
    if (!options_.replayFile.empty() && !engine::InputRecording::Load(options_.replayFile, replay_, error)) {
        Finish(2);
        return false;
    }
    const int replayFrames = static_cast<int>(replay_.Frames().size());
    // A replay runs its recorded frames; an autoplay game runs to its restart, within ten minutes of
    // game time a game (many games may not overflow that); anything else 600 frames.
    constexpr int kFramesPerGame = 36000;
    if (options_.frames > 0 || (options_.frames == 0 && !platform_.window))
        budget_ = options_.frames;
    else if (platform_.window)
        budget_ = -1;
    else if (!options_.replayFile.empty())
        budget_ = replayFrames;
    else if (options_.autoplay || options_.chaos)
        budget_ = games_ > INT_MAX / kFramesPerGame ? INT_MAX : kFramesPerGame * games_;
    else
        budget_ = 600;
    if (platform_.window) platform_.window->SetSuspendListener([this](bool suspended) { SetSuspended(suspended); });
    if (!StartGame(error)) {
        Finish(1);
        return false;
    }
    return true;
}

bool GameRun::StartGame(std::string& error) {
    engine::EngineOptions eo;
    eo.renderer = DrawsLastFrameOnly() ? nullptr : platform_.renderer;
    eo.audio = platform_.audio;
    eo.screenWidth = platform_.window ? platform_.window->FramebufferWidth() : options_.width;
    eo.screenHeight = platform_.window ? platform_.window->FramebufferHeight() : options_.height;
    eo.canQuit = platform_.window && platform_.window->CanQuit();
    eo.pictureShown = platform_.window && gamesStarted_ > 0;
    engine_ = std::make_unique<engine::Engine>(eo);
    if (!session_.Start(*engine_, error)) {
        session_.Stop();
        engine_.reset();
        return false;
    }
    ++gamesStarted_;
    if (platform_.window) {
        lastClock_ = platform_.window->TimeSeconds();
        if (platform_.window->Suspended()) engine_->Suspend();
    }
    return true;
}

void GameRun::EndGame() {
    gameTime_ += engine_->GetTime().time;
    summary_ = nlohmann::ordered_json();
    session_.WriteSummary(summary_);
    // Settings are written as the game goes down; the next game reads them again.
    session_.Stop();
    engine_.reset();
    engine::ReturnFreedMemory();
}

void GameRun::Finish(int exitCode) {
    if (engine_) EndGame();
    finished_ = true;
    exitCode_ = exitCode;
}

void GameRun::SetSuspended(bool suspended) {
    if (!engine_) return;
    if (suspended) {
        engine_->Suspend();
        return;
    }
    engine_->Resume();
    // The time away is not a step of the game.
    if (platform_.window) lastClock_ = platform_.window->TimeSeconds();
}

bool GameRun::DrawsLastFrameOnly() const {
    // A screenshot of a set moment needs only its own frame drawn; the game runs ahead undrawn.
    return platform_.window && fixedStep_ && !options_.screenshotFile.empty() && options_.frames > 0;
}

float GameRun::NextStep() {
    if (fixedStep_ || !platform_.window) return options_.dt;
    const double now = platform_.window->TimeSeconds();
    // Measured, clamped so that a stall does not fling the game forward.
    const float dt = std::clamp(static_cast<float>(now - lastClock_), 1.0f / 240.0f, 0.1f);
    lastClock_ = now;
    return dt;
}

bool GameRun::Frame() {
    if (finished_) return false;
    engine::IWindow* window = platform_.window;
    if (window) {
        if (!window->PollEvents(engine_->Feed())) {
            Finish(0);
            return false;
        }
        if (engine_->Suspended()) {
            if (window->TakeRedrawRequest()) {
                engine_->Redraw();
                window->SwapBuffers();
            }
            window->WaitEvents();
            return true;
        }
    }
    // Fixed steps may run faster than shown: several frames of the game for each one drawn.
    const int steps = fixedStep_ ? std::max(1, speed_) : 1;
    for (int i = 0; i < steps; ++i)
        if (!Step(i == steps - 1)) return false;
    // A frame between scenes draws nothing: the window keeps showing the last picture.
    if (window && engine_->DrewLastTick()) window->SwapBuffers();
    return true;
}

bool GameRun::Step(bool draw) {
    if (budget_ >= 0 && frame_ >= budget_) {
        Finish(0);
        return false;
    }
    engine::IWindow* window = platform_.window;
    engine::Engine& engine = *engine_;
    float dt = NextStep();
    // A replay shows a recorded game with its own steps and touches.
    if (frame_ < static_cast<int>(replay_.Frames().size())) {
        const auto& recorded = replay_.Frames()[static_cast<std::size_t>(frame_)];
        dt = recorded.dt;
        for (const auto& e : recorded.events) engine.Feed().Push(e);
    }
    if (window) engine.SetScreenSize(window->FramebufferWidth(), window->FramebufferHeight());
    session_.BeforeFrame(engine);
    engine.SetDrawing(draw);
    engine.Tick(dt);
    if (!options_.recordFile.empty()) record_.Add(dt, engine.GetInput().FrameEvents());
    session_.AfterFrame(engine);
    ++frame_;
    // Taken before the game ends: the session forgets it with the game.
    failure_ = session_.Failure();
    if (!failure_.empty()) {
        Finish(1);
        return false;
    }
    if (StopSignalled()) {
        Finish(0);
        return false;
    }

    if (window && !options_.screenshotFile.empty() && options_.frames > 0 && frame_ >= options_.frames) {
        if (DrawsLastFrameOnly() && platform_.renderer) platform_.renderer->Render(engine.BuildRenderFrame());
        Finish(platform_.renderer && engine::SaveScreenshot(*platform_.renderer, options_.screenshotFile) ? 0 : 1);
        return false;
    }
    if (session_.QuitRequested()) {
        Finish(0);
        return false;
    }
    if (session_.RestartRequested()) {
        EndGame();
        if (games_ >= 0 && gamesStarted_ >= games_) {
            Finish(0);
            return false;
        }
        std::string error;
        if (!StartGame(error)) {
            std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
            Finish(1);
            return false;
        }
    }
    return true;
}

int GameRun::End() {
    if (ended_) return exitCode_;
    ended_ = true;
    if (!finished_) Finish(0);
    if (!options_.recordFile.empty()) {
        std::string error;
        if (!record_.Save(options_.recordFile, error)) {
            std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
            return exitCode_ = 1;
        }
    }
    if (gamesStarted_ == 0) return exitCode_;
    nlohmann::ordered_json line;
    line["frames"] = frame_;
    line["time"] = gameTime_;
    line["games"] = gamesStarted_;
    for (auto it = summary_.begin(); it != summary_.end(); ++it) line[it.key()] = it.value();
    // A summary nobody can read is a failed run, not a quiet one (a full disk, say).
    if (std::printf("%s\n", line.dump().c_str()) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "kilnvale: the summary line could not be written: %s\n", std::strerror(errno));
        return exitCode_ = 1;
    }
    if (!failure_.empty()) std::fprintf(stderr, "kilnvale: %s\n", failure_.c_str());
    return exitCode_;
}

}  // namespace app
