#include <algorithm>
#include <cstdio>

#include "app/Runners.h"
#include "app/StopSignal.h"
#include "backends/desktop/DesktopPlatform.h"
#include "backends/gles/Screenshot.h"
#include "backends/null/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputRecording.h"

namespace app {

int RunDesktop(const Options& options, Session& session) {
    backends::DesktopOptions desktop;
    desktop.width = options.width;
    desktop.height = options.height;
    std::string error;
    auto platform = backends::OpenDesktop(desktop, error);
    if (!platform) {
        std::fprintf(stderr, "kilnvale: %s (run with --headless to play without a window)\n", error.c_str());
        return 1;
    }
    backends::NullAudio silence;
    engine::EngineOptions eo;
    eo.renderer = &platform->Renderer();
    eo.audio = platform->Audio() ? static_cast<engine::IAudioDevice*>(platform->Audio()) : &silence;
    eo.screenWidth = platform->Window().FramebufferWidth();
    eo.screenHeight = platform->Window().FramebufferHeight();
    engine::Engine engine(eo);
    if (!session.Start(engine, error)) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return 1;
    }

    engine::InputRecording record, replay;
    if (!options.replayFile.empty() && !engine::InputRecording::Load(options.replayFile, replay, error)) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return 2;
    }
    CatchStopSignals();
    double last = platform->Window().TimeSeconds();
    int frame = 0;
    std::string failure;
    while (platform->Window().PollEvents(engine.Feed())) {
        const double now = platform->Window().TimeSeconds();
        // Measured step, clamped so that a stall does not fling the game forward.
        float dt = std::clamp(static_cast<float>(now - last), 1.0f / 240.0f, 0.1f);
        last = now;
        // A replay in the window shows a recorded game with its own steps and touches.
        if (frame < static_cast<int>(replay.Frames().size())) {
            const auto& recorded = replay.Frames()[static_cast<std::size_t>(frame)];
            dt = recorded.dt;
            for (const auto& e : recorded.events) engine.Feed().Push(e);
        }
        engine.SetScreenSize(platform->Window().FramebufferWidth(), platform->Window().FramebufferHeight());
        session.BeforeFrame(engine);
        engine.Tick(dt);
        if (!options.recordFile.empty()) record.Add(dt, engine.GetInput().FrameEvents());
        session.AfterFrame(engine);
        platform->Window().SwapBuffers();
        ++frame;
        if (!options.screenshotFile.empty() && options.frames > 0 && frame >= options.frames) {
            if (!backends::SaveScreenshot(platform->Renderer(), options.screenshotFile)) return 1;
            break;
        }
        if (options.frames > 0 && frame >= options.frames) break;
        failure = session.Failure();
        if (session.QuitRequested() || session.RestartRequested() || StopSignalled() || !failure.empty()) break;
    }
    if (!options.recordFile.empty() && !record.Save(options.recordFile, error)) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return 1;
    }
    const bool restart = session.RestartRequested() && !session.QuitRequested() && !StopSignalled();
    if (!failure.empty()) {
        session.Stop();
        std::fprintf(stderr, "kilnvale: %s\n", failure.c_str());
        return 1;
    }
    // Settings are flushed as the game goes down; a restart then starts the program afresh.
    session.Stop();
    if (restart) return kRestartExitCode;
    return 0;
}

}  // namespace app
