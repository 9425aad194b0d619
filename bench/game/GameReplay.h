#pragma once
// The replaying side of the game-frame benchmark: in one process with a real window, first a run
// of empty frames (the floor every frame pays: clear, present, swap), then a recorded game played
// back frame by frame, once or several times over with a fresh game each time, as a restart does.
#include <string>
#include <vector>

namespace benchgame {

struct FrameSample {
    std::string step;          // the step on screen: menu, flatten, wheel, holes, parts, seal, kiln, settlement
    double wallSeconds = 0.0;  // input, tick, render and swap
    double cpuSeconds = 0.0;   // every thread of the process over the same frame
};

struct GameMemory {
    double anonMegabytes = 0.0;                                 // anonymous resident memory once the game has gone
    double peakMegabytes = 0.0;                                 // the process's resident peak so far
    std::vector<std::pair<std::string, double>> anonAtStepEnd;  // MB as each step gave way
};

struct ReplayResult {
    std::string device;
    std::vector<FrameSample> floor;
    std::vector<FrameSample> frames;  // the first game's
    std::vector<GameMemory> games;
};

struct ReplayOptions {
    std::string recording;
    int width = 540, height = 960;
    int floorFrames = 240;
    int games = 1;
};

// False with the reason when there is no window or the recording does not load.
bool ReplayInWindow(const ReplayOptions& options, ReplayResult& result, std::string& error);

bool SaveResult(const ReplayResult& result, const std::string& path, std::string& error);
bool LoadResult(const std::string& path, ReplayResult& result, std::string& error);

}  // namespace benchgame
