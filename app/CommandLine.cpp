/*
 * Turns the program's arguments into an Options value, or into one line of error text. One pass
 * over argv fills the fields, and options with a limited set or range of values check them on the
 * spot. The rules that tie options together run after the pass, so the order in which options are
 * typed does not matter to them. Parsing stops at the first problem and the half-filled Options is
 * dropped. When an option is given twice, the later value replaces the earlier one. A new option
 * needs a field in Options, a branch in the chain and a line in the help text.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace app {

namespace {
// Succeeds only when the whole string is one decimal number that fits an int. "12" passes; "12abc"
// stops early at 'a', and "", " 12" and "+12" do not convert at all. A minus sign is accepted, so
// callers check the range. On failure out may still have changed: "12abc" leaves 12 in it.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ParseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // strtof stops at the first character it cannot use, so reaching the terminator means all of
    // the text was read. An empty string also ends there without a number, hence the extra test.
    // "nan" and "inf" do convert, which leaves them to the caller's range check.
    return end && *end == '\0' && !s.empty();
}
}  // namespace

// The defaults are written out by hand here, so a changed default in Options (1/60 shown as
// 0.016667, 540x960, speed 1) has to be changed in this text as well.
std::string UsageText() {
    return "usage: kilnvale [options]\n"
           "  (no options)          play in a window\n"
           "  --headless            run without a window (tests, replays, demos)\n"
           "  --frames N            headless: run N frames\n"
           "  --dt S                seconds per frame (default 0.016667); in a window a fixed step\n"
           "                        in place of the clock's, so a screenshot catches a set moment\n"
           "  --record FILE         write each frame's step and input events to FILE\n"
           "  --replay FILE         play back a recording made with --record\n"
           "  --screenshot FILE     write the last frame as PNG (with --frames N)\n"
           "  --size WxH            window or render size in pixels (default 540x960)\n"
           "  --content DIR         content folder (default: ../share/kilnvale/content beside the\n"
           "                        program, then kilnvale/content in the XDG data folders)\n"
           "  --uncapped            window: draw frames as fast as they come (no vsync, no cap)\n"
           "  --games N             play N games, each restart starting the next (default: 1\n"
           "                        headless or with --autoplay, no end in a window)\n"
           "  --settings FILE       keep settings in FILE (headless runs keep none by default)\n"
           "  --data DIR            keep the shelf's pieces in DIR/shelf (headless runs keep them\n"
           "                        in memory by default)\n"
           "  --export-piece ID --format glb|stl|png --out FILE\n"
           "                        write a kept piece as a model or a picture, then stop\n"
           "  --no-sdk              run without the publisher services\n"
           "  --autoplay            a bot plays whole games by touching the screen\n"
           "  --speed N             with fixed steps (headless, --autoplay): N frames of the game\n"
           "                        for each frame shown (default 1)\n"
           "    --level N --skill best|good|poor --firing low|mid|high\n"
           "  --chaos SEED          headless: the bot plays with random taps, holds, drags, second\n"
           "                        fingers, pauses, language switches and quits (with --games N);\n"
           "                        reports how far each game got and fails on any error logged\n"
           "  --scene NAME          play a content scene as it is (e.g. Sample) instead of the game\n"
           "  --check-content       load every content document and report problems\n"
           "  --version             print the version\n"
           "  --help                print this text\n";
}

std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Fetches the word after the current option and moves i onto it, so the loop does not read
        // it again as an option. The word is taken as it stands, even with a leading dash, which
        // is how "--level -1" reaches that option's own range check.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            // 0 is accepted: GameRun then runs no frame headless, and sets no limit in a window.
            // The -1 that marks "not given" cannot be typed, since negative numbers are refused.
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--dt") {
            if (!value(v)) return std::nullopt;
            // Written as !(dt > 0) rather than dt <= 0 because comparisons with NaN are false:
            // this form refuses "nan", the other would let it through. The upper bound refuses
            // "inf".
            if (!ParseFloat(v, o.dt) || !(o.dt > 0.0f) || o.dt > 1.0f) {
                error = "--dt needs seconds per frame between 0 and 1, not '" + v + "'";
                return std::nullopt;
            }
            o.fixedStep = true;
        } else if (arg == "--record") {
            if (!value(o.recordFile)) return std::nullopt;
        } else if (arg == "--replay") {
            if (!value(o.replayFile)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotFile)) return std::nullopt;
        } else if (arg == "--content") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            // For "540x960" the x is at 3, giving "540" and "960". The npos test must come first,
            // because npos + 1 wraps to 0 and would read the whole text as the height. "540x"
            // yields an empty height and "540x960x2" yields "960x2"; ParseInt refuses both.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), o.width) || !ParseInt(v.substr(x + 1), o.height) ||
                o.width < 64 || o.height < 64) {
                error = "--size needs WIDTHxHEIGHT in pixels (at least 64x64), not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--speed") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.speed) || o.speed < 1 || o.speed > 1000) {
                error = "--speed needs a whole number of frames from 1 to 1000, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--games") {
            if (!value(v)) return std::nullopt;
            // 0 means "not given" in Options and cannot be typed; GameRun turns it into one game
            // or an endless run.
            if (!ParseInt(v, o.games) || o.games < 1) {
                error = "--games needs a whole number of games (1 or more), not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--chaos") {
            if (!value(v)) return std::nullopt;
            std::uint64_t seed = 0;
            // Parsed apart from ParseInt because a seed may use all 64 bits. The target is
            // unsigned, so from_chars takes no minus sign and "-1" is refused.
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || p != v.data() + v.size()) {
                error = "--chaos needs a seed (a whole number), not '" + v + "'";
                return std::nullopt;
            }
            o.chaos = seed;
        } else if (arg == "--level") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.level) || o.level < 0) {
                error = "--level needs a level number (0, 1, 2), not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--skill") {
            if (!value(o.skill)) return std::nullopt;
            if (o.skill != "best" && o.skill != "good" && o.skill != "poor") {
                error = "--skill is best, good or poor, not '" + o.skill + "'";
                return std::nullopt;
            }
        } else if (arg == "--firing") {
            if (!value(o.firing)) return std::nullopt;
            if (o.firing != "low" && o.firing != "mid" && o.firing != "high") {
                error = "--firing is low, mid or high, not '" + o.firing + "'";
                return std::nullopt;
            }
        } else if (arg == "--uncapped") {
            o.uncapped = true;
        } else if (arg == "--no-sdk") {
            o.noSdk = true;
        } else if (arg == "--settings") {
            if (!value(o.settingsFile)) return std::nullopt;
        } else if (arg == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (arg == "--export-piece") {
            if (!value(o.exportPiece)) return std::nullopt;
        } else if (arg == "--format") {
            if (!value(o.exportFormat)) return std::nullopt;
            // ExportPiece() dereferences the parsed format without testing it and relies on this
            // check. A format added here must therefore be known to PieceExporter::ParseFormat
            // too.
            if (o.exportFormat != "glb" && o.exportFormat != "stl" && o.exportFormat != "png") {
                error = "--format is glb, stl or png, not '" + o.exportFormat + "'";
                return std::nullopt;
            }
        } else if (arg == "--out") {
            if (!value(o.exportOut)) return std::nullopt;
        } else if (arg == "--check-content") {
            o.checkContent = true;
        } else if (arg == "--help" || arg == "-h") {
            // Only sets the flag and reads on, so a bad argument after --help is still reported as
            // an error.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else {
            error = "unknown option '" + arg + "' (see kilnvale --help)";
            return std::nullopt;
        }
    }
    // Tests whether a seed was given, not its value, so --chaos 0 counts as chaos.
    if (o.chaos && (o.autoplay || !o.headless)) {
        error = "--chaos plays headless games of its own: use it with --headless and without --autoplay";
        return std::nullopt;
    }
    // Together with the next check this makes the three export options all present or all absent.
    if (!o.exportPiece.empty() && (o.exportFormat.empty() || o.exportOut.empty())) {
        error = "--export-piece needs --format glb|stl|png and --out FILE";
        return std::nullopt;
    }
    if (o.exportPiece.empty() && (!o.exportFormat.empty() || !o.exportOut.empty())) {
        error = "--format and --out go with --export-piece ID";
        return std::nullopt;
    }
    // GameRun reads the replay at the start and saves the recording at the end, so with one name
    // for both the new recording would land on the file being replayed. The names are compared as
    // typed.
    if (!o.replayFile.empty() && !o.recordFile.empty() && o.replayFile == o.recordFile) {
        error = "--record and --replay must name different files";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
