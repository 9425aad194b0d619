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
    std::string skill = "best";   // best | good | poor
    std::string firing = "low";   // low | mid | high
    int games = 1;  // headless: games to play, one after another (each restart starts the next)
    std::string settingsFile;  // empty: the user's settings (windowed) or none (headless)
    bool help = false;
    bool version = false;
    int width = 540;
    int height = 960;
};

// Parses argv; on a bad argument returns none and fills `error` with one line that says why.
std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error);
std::string UsageText();

}  // namespace app
