// Whole-game frames in the window at 540 x 960: a game played by the autoplay bot is recorded once
// with the real program (headless), then replayed in a window, in a child process for each
// software-rasteriser setting (LP_NUM_THREADS 1, 2 and the driver's default). Each row is one step
// of the game with the frame time (input, tick, render, swap) as its time per iteration and the
// process CPU per frame (all threads, the rasteriser's included) as "cpu_ms"; "max_ms" is its
// slowest frame (the menu's very first, which loads everything, is left out) and "over_33ms" the
// frames slower than that. The floor is an empty frame (clear, present, swap) in the same process.
// A last child plays the recording ten times over in one process, a new game each time as a
// restart does, and reports the anonymous memory left after each game and the resident peak.
//   --threads=1,2,0   rasteriser settings to run (0: the driver's default)
//   --games=N         games for the memory run (0: none)
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include <benchmark/benchmark.h>

#include "backends/glfw/GlfwWindow.h"
#include "bench/game/ChildProcess.h"
#include "bench/game/GameReplay.h"
#include "bench/support/BenchMain.h"
#include "engine/core/AllocatorTuning.h"

namespace {

using benchgame::FrameSample;

constexpr int kWidth = 540, kHeight = 960;
constexpr double kSlowFrame = 1.0 / 30.0;

struct Flags {
    std::vector<int> threads{1, 2, 0};
    int games = 10;
};

// Takes "--name=value" out of argv; true when it was there.
bool TakeFlag(int& argc, char** argv, const char* name, std::string& value) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0) continue;
        value = argv[i] + prefix.size();
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

std::string ThreadsName(int threads) { return threads > 0 ? std::to_string(threads) : "default"; }

// One row: the samples' frame times fed back as iteration times, the rest as counters.
void RegisterRow(const std::string& name, std::vector<FrameSample> samples, bool skipFirstForMax) {
    if (samples.empty()) return;
    benchmark::RegisterBenchmark(name.c_str(),
                                 [samples, skipFirstForMax](benchmark::State& state) {
                                     double cpu = 0.0, slowest = 0.0;
                                     int slow = 0;
                                     std::size_t i = 0;
                                     for (auto _ : state) {
                                         const FrameSample& s = samples[i];
                                         state.SetIterationTime(s.wallSeconds);
                                         cpu += s.cpuSeconds;
                                         if (i > 0 || !skipFirstForMax) {
                                             slowest = std::max(slowest, s.wallSeconds);
                                             slow += s.wallSeconds > kSlowFrame;
                                         }
                                         ++i;
                                     }
                                     state.counters["cpu_ms"] = 1e3 * cpu / static_cast<double>(samples.size());
                                     state.counters["max_ms"] = 1e3 * slowest;
                                     state.counters["over_33ms"] = slow;
                                 })
        ->Iterations(static_cast<benchmark::IterationCount>(samples.size()))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void RegisterReplay(const benchgame::ReplayResult& r, int threads, std::vector<std::string>& steps) {
    const std::string suffix = "/threads:" + ThreadsName(threads);
    RegisterRow("BM_Frame/empty" + suffix, r.floor, false);
    std::map<std::string, std::vector<FrameSample>> byStep;
    for (const FrameSample& s : r.frames) {
        if (std::find(steps.begin(), steps.end(), s.step) == steps.end()) steps.push_back(s.step);
        byStep[s.step].push_back(s);
    }
    for (const std::string& step : steps) RegisterRow("BM_Frame/" + step + suffix, byStep[step], step == "menu");
}

void RegisterMemory(const benchgame::ReplayResult& r) {
    if (r.games.empty()) return;
    const int games = static_cast<int>(r.games.size());
    double peak = 0.0;
    for (const auto& g : r.games) peak = std::max(peak, g.peakMegabytes);
    const double first = r.games.front().anonMegabytes, last = r.games.back().anonMegabytes;
    benchmark::RegisterBenchmark(("BM_Memory/games:" + std::to_string(games)).c_str(),
                                 [=](benchmark::State& state) {
                                     for (auto _ : state) state.SetIterationTime(0.0);
                                     state.counters["first_anon_mb"] = first;
                                     state.counters["last_anon_mb"] = last;
                                     state.counters["growth_mb"] = last - first;
                                     state.counters["peak_mb"] = peak;
                                 })
        ->Iterations(1)
        ->UseManualTime();
    std::printf("Anonymous memory after each of %d games (MB):", games);
    for (const auto& g : r.games) std::printf(" %.1f", g.anonMegabytes);
    std::printf("\nAnonymous memory as each step of the first game ended (MB):");
    for (const auto& [step, anon] : r.games.front().anonAtStepEnd) std::printf(" %s %.1f", step.c_str(), anon);
    std::printf("\nResident peak: %.1f MB\n\n", peak);
}

void AddRatios(const Flags& flags, const std::vector<std::string>& steps) {
    for (int threads : flags.threads) {
        const std::string suffix = "/threads:" + ThreadsName(threads);
        bench::AddHeading("LP_NUM_THREADS " + ThreadsName(threads) +
                          ": frame time and process CPU over the empty frame");
        for (const std::string& step : steps) {
            bench::AddRatio(step + " frame / empty frame", "BM_Frame/" + step + suffix, "BM_Frame/empty" + suffix);
            bench::AddRatio(step + " cpu / empty cpu", "BM_Frame/" + step + suffix + "@cpu_ms",
                            "BM_Frame/empty" + suffix + "@cpu_ms");
        }
    }
    if (flags.games > 0) {
        bench::AddHeading("memory");
        bench::AddRatio("anonymous memory, last game / first game",
                        "BM_Memory/games:" + std::to_string(flags.games) + "@last_anon_mb",
                        "BM_Memory/games:" + std::to_string(flags.games) + "@first_anon_mb");
    }
}

int RunReplayChild(int& argc, char** argv) {
    std::string recording, resultFile, games;
    if (!TakeFlag(argc, argv, "replay-child", recording)) return bench::kContinue;
    engine::TuneAllocator();  // as the game does
    benchgame::ReplayOptions options;
    options.recording = recording;
    options.width = kWidth;
    options.height = kHeight;
    TakeFlag(argc, argv, "result", resultFile);
    if (TakeFlag(argc, argv, "games", games)) options.games = std::max(1, std::atoi(games.c_str()));
    benchgame::ReplayResult result;
    std::string error;
    if (!benchgame::ReplayInWindow(options, result, error) || !benchgame::SaveResult(result, resultFile, error)) {
        std::fprintf(stderr, "bench_game: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int RunParent(int& argc, char** argv) {
    Flags flags;
    std::string value;
    if (TakeFlag(argc, argv, "threads", value)) {
        flags.threads.clear();
        std::stringstream list(value);
        for (std::string item; std::getline(list, item, ',');) flags.threads.push_back(std::atoi(item.c_str()));
    }
    if (TakeFlag(argc, argv, "games", value)) flags.games = std::max(0, std::atoi(value.c_str()));
    std::string why;
    if (!backends::GlfwWindow::DisplayAvailable(why)) {
        std::printf("bench_game skipped: %s (run it under xvfb-run)\n", why.c_str());
        return 0;
    }
    std::string folderTemplate = (std::filesystem::temp_directory_path() / "kilnvale_bench_game_XXXXXX").string();
    if (!mkdtemp(folderTemplate.data())) {
        std::perror("bench_game: cannot make a temporary folder");
        return 1;
    }
    const std::filesystem::path folder(folderTemplate);
    const std::string recording = (folder / "game.rec").string();
    std::string error;
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    if (benchgame::RunChild(KILNVALE_EXECUTABLE, {"--headless", "--autoplay", "--size", size, "--record", recording},
                            {}, (folder / "record.log").string(), error) != 0) {
        std::fprintf(stderr, "bench_game: recording the autoplay game failed %s (log in %s)\n", error.c_str(),
                     folder.c_str());
        return 1;
    }
    auto replay = [&](const std::string& name, std::optional<int> threads, int games, benchgame::ReplayResult& out) {
        const std::string result = (folder / (name + ".json")).string();
        std::vector<benchgame::EnvChange> env{{"LP_NUM_THREADS", std::nullopt}};
        if (threads && *threads > 0) env[0].value = std::to_string(*threads);
        const int code = benchgame::RunChild(
            "/proc/self/exe", {"--replay-child=" + recording, "--result=" + result, "--games=" + std::to_string(games)},
            env, (folder / (name + ".log")).string(), error);
        if (code != 0 || !benchgame::LoadResult(result, out, error)) {
            std::fprintf(stderr, "bench_game: the %s replay failed %s (log in %s)\n", name.c_str(), error.c_str(),
                         folder.c_str());
            return false;
        }
        return true;
    };
    std::vector<std::string> steps;
    std::string device;
    for (int threads : flags.threads) {
        benchgame::ReplayResult r;
        if (!replay("threads" + ThreadsName(threads), threads, 1, r)) return 1;
        device = r.device;
        RegisterReplay(r, threads, steps);
    }
    if (flags.games > 0) {
        benchgame::ReplayResult r;
        if (!replay("memory", std::nullopt, flags.games, r)) return 1;
        device = r.device;
        RegisterMemory(r);
    }
    std::printf("Game replay at %d x %d on %s\n", kWidth, kHeight, device.c_str());
    AddRatios(flags, steps);
    std::filesystem::remove_all(folder);
    return bench::kContinue;
}

const bench::StartHook child(RunReplayChild);
const bench::StartHook parent(RunParent);

}  // namespace
