/*
 * Opens the window, renderer and sound device, then plays a GameRun on them until it says it is
 * over. A window that cannot be opened ends the program with code 1; later failures take their
 * exit code from the run.
 */
#include <cstdio>

#include "app/GameRun.h"
#include "app/Runners.h"
#include "backends/desktop/DesktopPlatform.h"
#include "backends/null/NullAudio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/text/FontFace.h"

namespace app {

int RunDesktop(const Options& options, Session& session) {
    backends::DesktopOptions desktop;
    desktop.width = options.width;
    desktop.height = options.height;
    desktop.vsync = !options.uncapped;
    const std::string contentRoot =
        options.contentDir.empty() ? engine::ContentLibrary::DefaultRoot() : options.contentDir;
    desktop.fontPath = engine::FontFace::ContentFont(contentRoot);
    std::string iconError;
    desktop.icon = engine::ContentLibrary(contentRoot).GetTexture("app/icon", iconError);
    // A missing icon is no reason to stop: the window opens without one.
    if (!desktop.icon) engine::Log::Warning("Window icon: " + iconError);
    std::string error;
    auto platform = backends::OpenDesktop(desktop, error);
    if (!platform) {
        std::fprintf(stderr, "kilnvale: %s (run with --headless to play without a window)\n", error.c_str());
        return 1;
    }
    // Stands in when the platform has no sound device. Declared before the run, so it is destroyed
    // after the run that holds a pointer to it.
    backends::NullAudio silence;
    engine::IAudioDevice* audio = platform->Audio() ? static_cast<engine::IAudioDevice*>(platform->Audio()) : &silence;
    // The window, its GL context and the sound device outlive every game of the run.
    GameRun run(options, session, RunPlatform{&platform->Window(), &platform->Renderer(), audio});
    if (!run.Begin(error)) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return run.ExitCode();
    }
    // The body is empty because Frame() does the polling, stepping and waiting itself.
    while (run.Frame()) {
    }
    return run.End();
}

}  // namespace app
