#pragma once
// The kilnvale command line.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    int frames = -1;  // headless: frames to run (-1: until the game ends, or 600 without a game)
    float dt = 1.0f / 60.0f;
    bool fixedStep = false;  // --dt given: a window steps by dt too, not by the clock
    std::string replayFile;
    std::string recordFile;
    std::string contentDir;
    std::string screenshotFile;
    std::string scene;  // play this content scene as it is, instead of the game
    bool checkContent = false;
    bool noSdk = false;
    bool autoplay = false;
    std::optional<std::uint64_t> chaos;  // --chaos SEED: the bot plays with random mischief
    int level = 0;
    std::string skill = "best";  // best | good | poor
    std::string firing = "low";  // low | mid | high
    int speed = 1;               // with fixed steps: frames of the game for each frame shown
    int games = 0;               // games to play, one after another (each restart starts the next); 0: one
                                 // headless or with the bot, no end in a window
    std::string settingsFile;    // empty: the user's settings (windowed) or none (headless)
    std::string dataDir;         // empty: the user's data folder (windowed) or memory (headless)
    std::string exportPiece;     // the id of a kept piece to write out
    std::string exportFormat;    // glb | stl | png
    std::string exportOut;
    bool help = false;
    bool version = false;
    bool uncapped = false;  // window: frames as fast as they come (no vsync, no cap)
    int width = 540;
    int height = 960;
};

// Parses argv; on a bad argument returns none and fills `error` with one line that says why.
std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error);
std::string UsageText();

}  // namespace app
