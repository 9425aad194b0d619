#include <cstdio>

#include "app/GameRun.h"
#include "app/Runners.h"
#include "app/StopSignal.h"
#include "backends/null/NullAudio.h"
#include "backends/null/NullRenderer.h"

namespace app {

int RunHeadless(const Options& options, Session& session) {
    // SIGTERM ends a headless run as its budget would: recording and summary line still written.
    CatchStopSignals();
    backends::NullAudio audio;
    backends::NullRenderer renderer;
    GameRun run(options, session, RunPlatform{nullptr, &renderer, &audio});
    std::string error;
    if (!run.Begin(error)) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return run.ExitCode();
    }
    while (run.Frame()) {
    }
    return run.End();
}

}  // namespace app
