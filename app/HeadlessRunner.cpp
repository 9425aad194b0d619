#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "app/Runners.h"
#include "app/StopSignal.h"
#include "backends/null/NullAudio.h"
#include "backends/null/NullRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputRecording.h"

namespace app {

int RunHeadless(const Options& options, Session& session) {
    engine::InputRecording replay;
    std::string error;
    if (!options.replayFile.empty() && !engine::InputRecording::Load(options.replayFile, replay, error)) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return 2;
    }
    // A replay runs its recorded frames unless told otherwise; otherwise 600 frames, or --frames.
    const int replayFrames = static_cast<int>(replay.Frames().size());
    // An autoplay game runs to its restart, within ten minutes of game time a game.
    constexpr int kFramesPerGame = 36000;
    const int gameFrames = options.games > INT_MAX / kFramesPerGame ? INT_MAX : kFramesPerGame * options.games;
    const int budget = options.frames >= 0            ? options.frames
                       : !options.replayFile.empty() ? replayFrames
                       : options.autoplay || options.chaos ? gameFrames
                                                     : 600;
    CatchStopSignals();

    engine::InputRecording record;
    nlohmann::ordered_json summary;
    int frame = 0;
    int gamesPlayed = 0;
    float time = 0.0f;
    bool quit = false;
    std::string failure;
    for (int game = 0; game < options.games && frame < budget && !quit; ++game) {
        backends::NullAudio audio;
        backends::NullRenderer renderer;
        engine::EngineOptions eo;
        eo.audio = &audio;
        eo.renderer = &renderer;
        eo.screenWidth = options.width;
        eo.screenHeight = options.height;
        engine::Engine engine(eo);
        if (!session.Start(engine, error)) {
            std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
            return 1;
        }
        ++gamesPlayed;
        for (; frame < budget; ++frame) {
            float dt = options.dt;
            if (frame < replayFrames) {
                const auto& recorded = replay.Frames()[static_cast<std::size_t>(frame)];
                dt = recorded.dt;
                for (const auto& e : recorded.events) engine.Feed().Push(e);
            }
            session.BeforeFrame(engine);
            engine.Tick(dt);
            if (!options.recordFile.empty()) record.Add(dt, engine.GetInput().FrameEvents());
            session.AfterFrame(engine);
            failure = session.Failure();
            if (session.QuitRequested() || StopSignalled() || !failure.empty()) quit = true;
            if (quit || session.RestartRequested()) {
                ++frame;
                break;
            }
        }
        time += engine.GetTime().time;
        summary = nlohmann::ordered_json();
        session.WriteSummary(summary);
        session.Stop();
    }
    if (!options.recordFile.empty() && !record.Save(options.recordFile, error)) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return 1;
    }
    nlohmann::ordered_json line;
    line["frames"] = frame;
    line["time"] = time;
    line["games"] = gamesPlayed;
    for (auto it = summary.begin(); it != summary.end(); ++it) line[it.key()] = it.value();
    // A summary nobody can read is a failed run, not a quiet one (a full disk, say).
    if (std::printf("%s\n", line.dump().c_str()) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "kilnvale: the summary line could not be written: %s\n", std::strerror(errno));
        return 1;
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "kilnvale: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
