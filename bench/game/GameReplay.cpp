/*
 * Replays a recording against a real window and times it, then carries the result through a JSON
 * file. ReplayInWindow opens one platform, measures empty frames on it, and passes it to
 * PlayOneGame for each game, which builds and destroys its own engine. Frame times come from the
 * first game only, memory figures from every game. SaveResult and LoadResult must agree on the
 * layout, since samples are stored by position rather than by key.
 */
#include "bench/game/GameReplay.h"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "backends/desktop/DesktopPlatform.h"
#include "backends/null/NullAudio.h"
#include "bench/game/ProcessMemory.h"
#include "bench/support/Clocks.h"
#include "engine/core/Engine.h"
#include "engine/input/InputRecording.h"
#include "framework/runtime/FsmComponent.h"
#include "game/GameApp.h"
#include "game/flow/ApplicationRestart.h"
#include "game/flow/CommonGame.h"
#include "game/flow/GameEntry.h"

namespace benchgame {
namespace {

// The between-steps state still shows the step just finished, so its frames count there.
std::string StepOnScreen(const std::string& previous) {
    std::string state;
    if (Kilnvale::GameEntry::Fsm)
        if (auto* fsm = Kilnvale::GameEntry::Fsm->Manager().GetFsm<Kilnvale::CommonGame>("pottery"))
            state = fsm->CurrentStateName();
    if (state.empty()) return "menu";
    // Keeps what follows the last colon, so "Kilnvale::FlatState" gives "FlatState". With no
    // colon, rfind gives npos, npos + 1 wraps to 0, and the whole name stays.
    state = state.substr(state.rfind(':') + 1);
    static const std::pair<const char*, const char*> kNames[] = {
        {"FlatState", "flatten"}, {"DeformState", "wheel"}, {"DigHoleState", "holes"},        {"CompState", "parts"},
        {"SealState", "seal"},    {"FiringState", "kiln"},  {"SettlementState", "settlement"}};
    for (const auto& [type, name] : kNames)
        if (state == type) return name;
    return previous;
}

void PlayOneGame(backends::DesktopPlatform& platform, const engine::InputRecording& recording, bool keepFrames,
                 ReplayResult& result) {
    backends::NullAudio silence;
    engine::EngineOptions eo;
    eo.renderer = &platform.Renderer();
    eo.audio = &silence;
    eo.screenWidth = platform.Window().FramebufferWidth();
    eo.screenHeight = platform.Window().FramebufferHeight();
    // Declared outside the block so that it outlives the engine and game, whose destruction is
    // part of what the last reading measures.
    GameMemory memory;
    {
        engine::Engine engine(eo);
        // As the headless recording ran: the publisher services on, settings in memory only.
        Kilnvale::GameApp game(engine, Kilnvale::GameOptions{});
        std::string step = "menu";
        for (const engine::RecordedFrame& recorded : recording.Frames()) {
            const double wall0 = bench::WallSeconds(), cpu0 = bench::ProcessCpuSeconds();
            if (!platform.Window().PollEvents(engine.Feed())) break;
            // Recorded events join the feed after the window's own and before the tick that
            // consumes them.
            for (const auto& e : recorded.events) engine.Feed().Push(e);
            engine.SetScreenSize(platform.Window().FramebufferWidth(), platform.Window().FramebufferHeight());
            // The recorded time step, not the measured one, drives the game, so its pace in game
            // time does not depend on how fast this machine draws.
            engine.Tick(recorded.dt);
            platform.Window().SwapBuffers();
            // Both clocks are read before the step lookup and the memory reading below, which
            // keeps their cost out of the sample.
            const double wall1 = bench::WallSeconds(), cpu1 = bench::ProcessCpuSeconds();
            const std::string now = StepOnScreen(step);
            // The change is seen after the new step's first frame: if frame 50 is the first on the
            // wheel, "flatten" gets its memory reading then, and frame 50 itself is stored as
            // "wheel".
            if (now != step) memory.anonAtStepEnd.emplace_back(step, ReadProcessMemory().anon);
            step = now;
            if (keepFrames) result.frames.push_back({step, wall1 - wall0, cpu1 - cpu0});
            if (Kilnvale::ApplicationRestart::Requested()) break;
        }
        // The last step has no successor to close it, so it is read here, while the engine and
        // game still exist.
        memory.anonAtStepEnd.emplace_back(step, ReadProcessMemory().anon);
    }
    // Read after the block has destroyed the game and then the engine, so memory that stays
    // resident from one game to the next shows up here.
    const ProcessMemory after = ReadProcessMemory();
    memory.anonMegabytes = after.anon;
    memory.peakMegabytes = after.peak;
    result.games.push_back(memory);
}

}  // namespace

bool ReplayInWindow(const ReplayOptions& options, ReplayResult& result, std::string& error) {
    engine::InputRecording recording;
    // Loading comes first, so a bad recording fails before a window is opened.
    if (!engine::InputRecording::Load(options.recording, recording, error)) return false;
    backends::DesktopOptions desktop;
    desktop.width = options.width;
    desktop.height = options.height;
    desktop.vsync = false;
    desktop.audio = false;
    auto platform = backends::OpenDesktop(desktop, error);
    if (!platform) return false;
    result.device = platform->Renderer().DeviceName();

    engine::RenderFrame empty;
    empty.width = platform->Window().FramebufferWidth();
    empty.height = platform->Window().FramebufferHeight();
    constexpr int kWarmUp = 10;
    // The first 10 frames are drawn but not stored: with 240 floor frames, 250 are drawn and 240
    // kept.
    for (int i = 0; i < kWarmUp + options.floorFrames; ++i) {
        const double wall0 = bench::WallSeconds(), cpu0 = bench::ProcessCpuSeconds();
        engine::InputFeed ignored;
        platform->Window().PollEvents(ignored);
        platform->Renderer().Render(empty);
        platform->Window().SwapBuffers();
        if (i >= kWarmUp)
            result.floor.push_back({"empty", bench::WallSeconds() - wall0, bench::ProcessCpuSeconds() - cpu0});
    }
    for (int game = 0; game < options.games; ++game) PlayOneGame(*platform, recording, game == 0, result);
    return true;
}

namespace {

// Each sample becomes a three-item array, step then wall then CPU seconds, the order
// SamplesFromJson reads back.
nlohmann::json SamplesToJson(const std::vector<FrameSample>& samples) {
    nlohmann::json out = nlohmann::json::array();
    for (const FrameSample& s : samples) out.push_back({s.step, s.wallSeconds, s.cpuSeconds});
    return out;
}

std::vector<FrameSample> SamplesFromJson(const nlohmann::json& in) {
    std::vector<FrameSample> out;
    // A missing item or a wrong type throws here, and LoadResult turns that into its error text.
    for (const auto& s : in) out.push_back({s.at(0).get<std::string>(), s.at(1).get<double>(), s.at(2).get<double>()});
    return out;
}

}  // namespace

bool SaveResult(const ReplayResult& result, const std::string& path, std::string& error) {
    nlohmann::json out;
    out["device"] = result.device;
    out["floor"] = SamplesToJson(result.floor);
    out["frames"] = SamplesToJson(result.frames);
    out["games"] = nlohmann::json::array();
    for (const GameMemory& g : result.games)
        out["games"].push_back({{"anon", g.anonMegabytes}, {"peak", g.peakMegabytes}, {"steps", g.anonAtStepEnd}});
    std::ofstream file(path);
    file << out.dump();
    if (!file) error = "cannot write " + path;
    return static_cast<bool>(file);
}

bool LoadResult(const std::string& path, ReplayResult& result, std::string& error) {
    std::ifstream file(path);
    // With exceptions off, a missing or malformed file yields a discarded value instead of
    // throwing. The at() and get() calls below can still throw, hence the try block.
    const nlohmann::json in = nlohmann::json::parse(file, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        error = "no replay result in " + path;
        return false;
    }
    try {
        result.device = in.at("device").get<std::string>();
        result.floor = SamplesFromJson(in.at("floor"));
        result.frames = SamplesFromJson(in.at("frames"));
        // Games are appended, and a failure part way leaves the fields read so far in place, so
        // callers should pass a fresh result and ignore it on false.
        for (const auto& g : in.at("games"))
            result.games.push_back({g.at("anon").get<double>(), g.at("peak").get<double>(),
                                    g.at("steps").get<std::vector<std::pair<std::string, double>>>()});
    } catch (const nlohmann::json::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace benchgame
