// The native side of the browser benchmarks: the game in a window, as the browser plays it (the
// autoplay bot, fixed steps), timed from the start of the program to its first frame and to the
// first frame that shows the menu, and frame by frame through the wheel and kiln steps. Between
// those the game runs at --speed frames per shown frame, as the page does. Prints one JSON line.
#include <chrono>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/GameSession.h"
#include "app/autoplay/ScreenPoints.h"
#include "backends/desktop/DesktopPlatform.h"
#include "backends/null/NullAudio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/text/FontFace.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();

double Seconds(Clock::time_point t) { return std::chrono::duration<double>(t - kStart).count(); }

// Frames drawn one by one through a step, for this many seconds of the wall clock.
struct StepWatch {
    std::string step;
    double window = 3.0;
    double began = -1.0, ended = -1.0;
    int frames = 0;
    double Fps() const { return ended > began && frames > 1 ? (frames - 1) / (ended - began) : 0.0; }
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = app::ParseCommandLine(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "native_pace: %s\n", error.c_str());
        return 2;
    }
    app::Options options = *parsed;
    options.autoplay = true;
    options.noSdk = true;
    const int speed = options.speed;

    backends::DesktopOptions desktop;
    desktop.width = options.width;
    desktop.height = options.height;
    desktop.vsync = false;  // the page's pace is the browser's; here, as fast as it draws
    desktop.audio = false;
    desktop.fontPath = engine::FontFace::ContentFont(engine::ContentLibrary::DefaultRoot());
    auto platform = backends::OpenDesktop(desktop, error);
    if (!platform) {
        std::fprintf(stderr, "native_pace: %s\n", error.c_str());
        return 1;
    }
    backends::NullAudio silence;
    Kilnvale::GameOptions game;
    game.noSdk = true;
    app::AutoplayOptions bot;
    bot.level = options.level;
    app::GameSession session(game, bot);
    app::GameRun run(options, session, {&platform->Window(), &platform->Renderer(), &silence});
    if (!run.Begin(error)) {
        std::fprintf(stderr, "native_pace: %s\n", error.c_str());
        return 1;
    }
    double firstFrame = -1.0, menu = -1.0;
    StepWatch watches[] = {{"StepDeform"}, {"StepFiring"}};
    bool running = true;
    while (running) {
        running = run.Frame();
        // What was drawn is on the screen before the clock is read.
        platform->Renderer().Finish();
        const double now = Seconds(Clock::now());
        if (firstFrame < 0.0) firstFrame = now;
        if (menu < 0.0 && run.CurrentEngine()) {
            engine::Vec2 at;
            if (app::ScreenPoints::OfUi("MenuForm/StartButton", at)) menu = now;
        }
        const std::string step = Kilnvale::GameEntry::Step ? Kilnvale::GameEntry::Step->currStepName : "";
        int pace = speed;
        for (StepWatch& w : watches) {
            if (step != w.step || (w.ended >= 0.0 && now - w.began >= w.window)) continue;
            if (w.began < 0.0) w.began = now;
            w.ended = now;
            ++w.frames;
            if (now - w.began < w.window) pace = 1;
        }
        run.SetSpeed(pace);
    }
    run.End();
    nlohmann::ordered_json line;
    line["renderer"] = platform->Renderer().DeviceName();
    line["firstFrameSeconds"] = firstFrame;
    line["menuSeconds"] = menu;
    line["wheelFps"] = watches[0].Fps();
    line["kilnFps"] = watches[1].Fps();
    std::printf("%s\n", line.dump().c_str());
    return 0;
}
