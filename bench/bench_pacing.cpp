// CPU use of the game's window over 10 s, on the menu and on the wheel: paced (vsync where the
// driver has it, else a wait to each frame's deadline at the display's rate) against the same
// window with --uncapped (frames as fast as they come: the loop as it ran before pacing). The
// game runs as its own process, and its CPU time (all threads, the GL driver's too) is read from
// /proc over a window that starts once it is up. Under xvfb-run the swap never waits, so the cap
// is what paces; the renderer is then Mesa's software one, whose cost per frame sets the floor.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/Clocks.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kWarmUpSeconds = 3.0;
constexpr double kMeasureSeconds = 10.0;

fs::path gWork;
bool gFailed = false;  // keeps the folder with the game's log

// User and system time of every thread of the process, in seconds; negative once it is gone.
double ChildCpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return -1.0;
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t Start(const std::vector<std::string>& args, const fs::path& log) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// A headless autoplay game recorded up to the wheel, so that the window can be brought there by
// replaying it (large steps keep the replay short).
bool RecordToTheWheel(const fs::path& recording, std::string& why) {
    const fs::path summary = gWork / "to_wheel.out";
    const std::string command = std::string("'") + KILNVALE_BINARY +
                                "' --headless --autoplay --no-sdk --dt 0.1 --frames 110 --record '" +
                                recording.string() + "' > '" + summary.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) {
        why = "the recording run failed";
        return false;
    }
    std::ifstream in(summary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("\"step\":\"DeformState\"") == std::string::npos) {
        why = "the recording does not end on the wheel: " + text;
        return false;
    }
    return true;
}

// Frames the window showed over its last `seconds`, read off its recording: each line is a frame
// with the step the window measured (clamped to at least 1/240 s, so at most 240 are counted).
double FramesPerSecond(const fs::path& recording, double seconds) {
    std::ifstream in(recording);
    std::vector<double> steps;
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("\"dt\":");
        if (at != std::string::npos) steps.push_back(std::strtod(line.c_str() + at + 5, nullptr));
    }
    double total = 0.0;
    int frames = 0;
    for (auto it = steps.rbegin(); it != steps.rend() && total + *it <= seconds; ++it, ++frames) total += *it;
    return total > 0.0 ? frames / total : 0.0;
}

struct Setting {
    std::string scene;  // menu | wheel
    std::string size;   // WxH
};

void BM_WindowCpu(benchmark::State& state, const Setting& setting, bool paced) {
    const fs::path recording = gWork / "frames.jsonl";
    std::vector<std::string> args = {KILNVALE_BINARY, "--no-sdk",   "--settings", (gWork / "settings.json").string(),
                                     "--size",        setting.size, "--record",   recording.string()};
    double warmUp = kWarmUpSeconds;
    if (setting.scene == "wheel") {
        args.push_back("--replay");
        args.push_back((gWork / "to_wheel.jsonl").string());
        warmUp += 2.0;  // the replay's 110 frames at the display's rate
    }
    if (!paced) args.push_back("--uncapped");
    for (auto _ : state) {
        fs::remove(recording);
        const pid_t pid = Start(args, gWork / "game.log");
        if (pid < 0) {
            gFailed = true;
            state.SkipWithError("cannot start the game");
            return;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(warmUp));
        const double cpu0 = ChildCpuSeconds(pid), wall0 = bench::WallSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
        const double cpu1 = ChildCpuSeconds(pid), wall1 = bench::WallSeconds();
        // Asked to end, the game closes its window and writes the recording.
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        if (cpu0 < 0.0 || cpu1 < 0.0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            gFailed = true;
            state.SkipWithError(
                "the game did not run to the end (its log is game.log in the bench's temporary folder)");
            return;
        }
        state.SetIterationTime(wall1 - wall0);
        // 1.0 is a whole core.
        state.counters["cpu_cores"] = (cpu1 - cpu0) / (wall1 - wall0);
        state.counters["fps"] = FramesPerSecond(recording, kMeasureSeconds);
    }
}

const bench::StartHook setUp([](int&, char**) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("bench_pacing skipped: no display (run it under xvfb-run)\n");
        return 0;
    }
    gWork = fs::temp_directory_path() / ("kilnvale_bench_pacing_" + std::to_string(getpid()));
    fs::create_directories(gWork);
    std::string why;
    if (!RecordToTheWheel(gWork / "to_wheel.jsonl", why)) {
        std::fprintf(stderr, "bench_pacing: %s\n", why.c_str());
        return 1;
    }
    bench::AddHeading("CPU of the whole process over 10 s, paced against uncapped");
    // The game's window, and a small one where a software renderer outruns the display.
    for (const Setting& setting :
         {Setting{"menu", "540x960"}, Setting{"wheel", "540x960"}, Setting{"menu", "180x320"}}) {
        const std::string name = "BM_WindowCpu/" + setting.scene + "/" + setting.size;
        for (bool paced : {false, true})
            benchmark::RegisterBenchmark((name + (paced ? "/paced" : "/uncapped")).c_str(), BM_WindowCpu, setting,
                                         paced)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        bench::AddRatio(setting.scene + " " + setting.size + ": paced / uncapped", name + "/paced@cpu_cores",
                        name + "/uncapped@cpu_cores");
    }
    bench::AtEnd([] {
        if (!gFailed) fs::remove_all(gWork);
    });
    return bench::kContinue;
});

}  // namespace
