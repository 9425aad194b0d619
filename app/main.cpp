// kilnvale: the game in a window, or headless for tests, replays and demos.
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/ExportPiece.h"
#include "app/GameSession.h"
#include "app/Runners.h"
#include "app/SampleSession.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/AllocatorTuning.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/settings/Settings.h"
#include "framework/storage/DiskDataFolder.h"
#include "framework/storage/MemoryDataFolder.h"
#include "framework/storage/UserFolders.h"
#include "game/GameContentChecks.h"
#include "game/GameTypes.h"
#include "game/publisher/AnalyticsLog.h"

namespace {

// Exit code 0 means no problem was found and 1 means at least one was. The registrations come
// first because CheckContent is handed only the library, so it can learn of the game's types and
// checks only through what they have registered.
int CheckContent(const app::Options& options) {
    Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance());
    Kilnvale::AddGameContentChecks();
    engine::ContentLibrary library(options.contentDir.empty() ? engine::ContentLibrary::DefaultRoot()
                                                              : options.contentDir);
    const auto errors = engine::CheckContent(library);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    // The plural follows the count: one error prints "1 content problem", three print "3 content
    // problems".
    if (!errors.empty()) {
        std::fprintf(stderr, "kilnvale: %zu content problem%s in '%s'\n", errors.size(), errors.size() == 1 ? "" : "s",
                     library.Root().c_str());
        return 1;
    }
    std::printf("content in '%s' is sound\n", library.Root().c_str());
    return 0;
}

}  // namespace

// Exit codes settled here: 2 for a bad command line, 0 for help and version, 1 for a build with no
// window; otherwise the code comes from the chosen action or runner.
int main(int argc, char** argv) {
    // Runs before main creates its first string, so the allocations below come after the tuning.
    engine::TuneAllocator();
    std::string error;
    auto parsed = app::ParseCommandLine(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return 2;
    }
    // Refers into parsed, which lives until main returns, so the runners may use it throughout
    // their call.
    const app::Options& options = *parsed;
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("kilnvale %s\n", KILNVALE_VERSION);
        return 0;
    }
    // Added after help and version have returned but before the content check, export or game
    // starts, so their log lines have somewhere to go.
    auto logSink = std::make_shared<engine::StderrLogSink>();
    engine::Log::AddSink(logSink);
    if (options.headless) engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    if (options.checkContent) return CheckContent(options);
    if (!options.exportPiece.empty()) return app::ExportPiece(options);

    Kilnvale::GameOptions game;
    game.contentRoot = options.contentDir;
    game.noSdk = options.noSdk;
    // A settings file named on the command line wins, even headless. Without one, a headless run
    // gets an empty path and a windowed run the user's default.
    game.settingsPath = !options.settingsFile.empty() ? options.settingsFile
                        : options.headless            ? std::string()
                                                      : framework::DefaultSettingsPath();
    // The shelf's folder outlives each game, so that the games of one headless run share it.
    if (!options.dataDir.empty())
        game.pieces = std::make_shared<framework::DiskDataFolder>(options.dataDir + "/shelf");
    else if (options.headless || framework::DefaultDataPath().empty())
        game.pieces = std::make_shared<framework::MemoryDataFolder>();
    else
        game.pieces = std::make_shared<framework::DiskDataFolder>(framework::DefaultDataPath() + "/shelf");
    // Headless runs (tests, demos, the bot) leave the player's analytics alone.
    game.analyticsPath = options.headless ? std::string() : Kilnvale::AnalyticsLog::DefaultPath();
    // Headless runs leave the path empty on purpose, so only a windowed run with no default path
    // warns.
    if (!options.headless && game.settingsPath.empty())
        engine::Log::Warning("No home folder: settings and the shelf are kept in memory only for this run.");
    std::unique_ptr<app::Session> sessionOwner;
    if (!options.scene.empty())
        sessionOwner = std::make_unique<app::SampleSession>(options.contentDir, options.scene);
    else {
        // Stays empty unless autoplay was asked for.
        std::optional<app::AutoplayOptions> autoplay;
        if (options.autoplay) {
            app::AutoplayOptions a;
            a.level = options.level;
            // Words not matched here fall through to the last choice without an error: skill
            // "good" with an empty firing gives Good and Low.
            a.skill = options.skill == "good"   ? app::AutoplayOptions::Skill::Good
                      : options.skill == "poor" ? app::AutoplayOptions::Skill::Poor
                                                : app::AutoplayOptions::Skill::Best;
            a.firing = options.firing == "mid"    ? app::AutoplayOptions::Firing::Mid
                       : options.firing == "high" ? app::AutoplayOptions::Firing::High
                                                  : app::AutoplayOptions::Firing::Low;
            autoplay = a;
        }
        // Chaos takes precedence: when it is set, the autoplay choice built above is not passed
        // on.
        sessionOwner = options.chaos ? std::make_unique<app::GameSession>(game, *options.chaos)
                                     : std::make_unique<app::GameSession>(game, autoplay);
    }
    app::Session& session = *sessionOwner;
    // Tested before the platform branches, so headless works in each kind of build, even one
    // without a window.
    if (options.headless) return app::RunHeadless(options, session);
#if defined(KILNVALE_HAS_DESKTOP)
    return app::RunDesktop(options, session);
#elif defined(KILNVALE_HAS_WEB)
    // RunWeb takes ownership of the session, while the other runners borrow it and main destroys
    // it after they return.
    return app::RunWeb(options, std::move(sessionOwner));
#else
    std::fprintf(stderr, "kilnvale: this build has no window; run with --headless\n");
    return 1;
#endif
}
