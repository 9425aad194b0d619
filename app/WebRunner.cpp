#include <emscripten.h>

#include <cstdio>

#include "app/GameRun.h"
#include "app/Runners.h"
#include "app/autoplay/ScreenPoints.h"
#include "backends/null/NullAudio.h"
#include "backends/web/WebPlatform.h"
#include "engine/content/ContentLibrary.h"
#include "engine/text/FontFace.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"

// clang-format off
EM_JS(void, ReportGameEnd, (int code), {
    if (Module["onGameEnd"]) Module["onGameEnd"](code);
});
// clang-format on

namespace app {
namespace {

// The page lives as long as the game: what the run needs stays until it is closed.
struct WebRun {
    Options options;
    std::unique_ptr<Session> session;
    std::unique_ptr<backends::WebPlatform> platform;
    backends::NullAudio silence;
    std::unique_ptr<GameRun> run;
};

WebRun* gRun = nullptr;

void Frame(void*) {
    if (gRun->run->Frame()) return;
    emscripten_cancel_main_loop();
    const int code = gRun->run->End();
    ReportGameEnd(code);
}

}  // namespace

int RunWeb(const Options& options, std::unique_ptr<Session> session) {
    gRun = new WebRun{options, std::move(session), nullptr, {}, nullptr};
    std::string error;
    backends::WebOptions web;
    web.fontPath = engine::FontFace::ContentFont(
        gRun->options.contentDir.empty() ? engine::ContentLibrary::DefaultRoot() : gRun->options.contentDir);
    gRun->platform = backends::OpenWeb(web, error);
    if (!gRun->platform) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return 1;
    }
    backends::WebPlatform& p = *gRun->platform;
    engine::IAudioDevice* audio = p.Audio() ? static_cast<engine::IAudioDevice*>(p.Audio()) : &gRun->silence;
    gRun->run =
        std::make_unique<GameRun>(gRun->options, *gRun->session, RunPlatform{&p.Canvas(), &p.Renderer(), audio});
    if (!gRun->run->Begin(error)) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return gRun->run->ExitCode();
    }
    // Each animation frame of the page is one frame of the game; main returns to the page at once.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
    return 0;
}

}  // namespace app

// What the page's tests look at.
extern "C" {

// Game time of the game being played; -1 when none is.
EMSCRIPTEN_KEEPALIVE float kilnvale_game_time() {
    engine::Engine* engine = app::gRun && app::gRun->run ? app::gRun->run->CurrentEngine() : nullptr;
    return engine ? engine->GetTime().time : -1.0f;
}

// 1 while the game is suspended (page hidden) and its sound paused.
EMSCRIPTEN_KEEPALIVE int kilnvale_suspended() {
    engine::Engine* engine = app::gRun && app::gRun->run ? app::gRun->run->CurrentEngine() : nullptr;
    if (!engine || !engine->Suspended()) return 0;
    const backends::OpenAlAudio* audio = app::gRun->platform->Audio();
    return !audio || audio->Paused() ? 1 : 0;
}

// The step being played ("StepDeform", "StepFiring", ...); empty outside a game.
EMSCRIPTEN_KEEPALIVE const char* kilnvale_step_name() {
    static std::string name;
    name = Kilnvale::GameEntry::Step ? Kilnvale::GameEntry::Step->currStepName : std::string();
    return name.c_str();
}

// Changes --speed while the page plays (the benchmarks watch single steps at the shown pace).
EMSCRIPTEN_KEEPALIVE void kilnvale_set_speed(int speed) {
    if (app::gRun && app::gRun->run) app::gRun->run->SetSpeed(std::max(1, speed));
}

// Where a UI element is, in CSS pixels from the canvas's top-left corner; false when it is not shown.
EMSCRIPTEN_KEEPALIVE int kilnvale_ui_point(const char* path, float* xy) {
    engine::Vec2 point;
    engine::Engine* engine = app::gRun && app::gRun->run ? app::gRun->run->CurrentEngine() : nullptr;
    if (!engine || !app::ScreenPoints::OfUi(path, point)) return 0;
    // The game's screen sits inside the canvas (kept whole in any shape of window).
    const engine::Vec2 surface = engine->View().ToSurface(point);
    const auto& canvas = app::gRun->platform->Canvas();
    const double ratio = emscripten_get_device_pixel_ratio();
    xy[0] = static_cast<float>(surface.x / ratio);
    xy[1] = static_cast<float>((canvas.FramebufferHeight() - surface.y) / ratio);
    return 1;
}
}
