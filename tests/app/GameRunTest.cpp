// The run every platform shares: restarts inside the process play like fresh launches, and a
// suspended window stops the game where it is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/GameRun.h"
#include "app/GameSession.h"
#include "backends/null/NullAudio.h"
#include "backends/null/NullRenderer.h"
#include "engine/core/Engine.h"
#include "framework/core/TypeName.h"
#include "framework/localization/Language.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/ProcedureComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/ApplicationRestart.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/GamePause.h"
#include "game/hud/MenuForm.h"
#include "game/hud/PauseForm.h"

namespace app {
namespace {

Options BotOptions(int games) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.noSdk = true;
    o.games = games;
    return o;
}

// A fixed level, skill and firing keep every bot game on the same course, which is what lets whole
// summaries be compared.
std::optional<AutoplayOptions> Bot() {
    AutoplayOptions a;
    a.level = 1;
    a.skill = AutoplayOptions::Skill::Good;
    a.firing = AutoplayOptions::Firing::Mid;
    return a;
}

// Only the restart test names a settings file, because it checks what one game leaves for the
// next.
Kilnvale::GameOptions Game(const std::string& settings = {}) {
    Kilnvale::GameOptions g;
    g.contentRoot = KILNVALE_SOURCE_DIR "/content";
    g.noSdk = true;
    g.settingsPath = settings;
    return g;
}

// The summaries of every game of one run, in order.
std::vector<nlohmann::ordered_json> PlayGames(int games) {
    const Options options = BotOptions(games);
    GameSession session(Game(), Bot());
    backends::NullAudio audio;
    backends::NullRenderer renderer;
    GameRun run(options, session, {nullptr, &renderer, &audio});
    std::string error;
    EXPECT_TRUE(run.Begin(error)) << error;
    std::vector<nlohmann::ordered_json> summaries;
    int started = run.GamesStarted();
    while (run.Frame()) {
        // A higher count means this frame ended one game and began the next, so the last summary
        // now belongs to the finished one.
        if (run.GamesStarted() != started) {
            summaries.push_back(run.LastGameSummary());
            started = run.GamesStarted();
        }
    }
    run.End();
    // The final game has no successor to raise the count, so its summary is taken here. With two
    // games, one comes from the loop and one from this line.
    summaries.push_back(run.LastGameSummary());
    return summaries;
}

// The kept piece's id tells the second it was kept in; each game keeps one of its own.
nlohmann::ordered_json WithoutPiece(nlohmann::ordered_json summary) {
    EXPECT_TRUE(summary["piece"].is_string()) << summary.dump();
    summary.erase("piece");
    return summary;
}

// Plays one game in a run of its own and two in a row in another. Both of the two must match the
// lone one, so anything the first game leaves behind that alters the second shows up.
TEST(GameRunTest, EveryGameOfOneProcessPlaysLikeAFreshLaunch) {
    auto fresh = PlayGames(1);
    auto two = PlayGames(2);
    ASSERT_EQ(fresh.size(), 1u);
    ASSERT_EQ(two.size(), 2u);
    // Compared while the summaries still carry the id, since WithoutPiece erases it below.
    EXPECT_NE(two[0]["piece"], two[1]["piece"]);
    for (auto& s : fresh) s = WithoutPiece(s);
    for (auto& s : two) s = WithoutPiece(s);
    EXPECT_EQ(fresh[0]["step"], "SettlementState");
    EXPECT_EQ(fresh[0]["restarted"], true);
    // Comparing the dumped text also covers the order of the keys, which ordered_json keeps.
    EXPECT_EQ(two[0].dump(), fresh[0].dump());
    EXPECT_EQ(two[1].dump(), fresh[0].dump());
}

// A window the test drives: suspended on demand, counting what the run asks of it.
class TestWindow : public engine::IWindow {
public:
    // Clearing open is how a test closes the window: the next Frame then returns false.
    bool PollEvents(engine::InputFeed&) override { return open; }
    int FramebufferWidth() const override { return 540; }
    int FramebufferHeight() const override { return 960; }
    void SwapBuffers() override { ++swaps; }
    // Time moves only when the test moves it, so the expected game time can be worked out exactly.
    double TimeSeconds() const override { return clock; }
    void SetTitle(const std::string&) override {}
    bool CanQuit() const override { return canQuit; }
    bool Suspended() const override { return suspended; }
    void WaitEvents() override { ++waits; }
    // The flag changes before the notification, so a listener that asks Suspended() already gets
    // the new state.
    void SetSuspended(bool s) {
        suspended = s;
        NotifySuspended(s);
    }
    bool open = true;
    bool canQuit = false;
    bool suspended = false;
    double clock = 0.0;
    int swaps = 0;
    int waits = 0;
};

TEST(GameRunTest, ASuspendedWindowStopsGameTimeAndSoundUntilItComesBack) {
    Options options;
    options.noSdk = true;
    GameSession session(Game());
    TestWindow window;
    backends::NullAudio audio;
    backends::NullRenderer renderer;
    GameRun run(options, session, {&window, &renderer, &audio});
    std::string error;
    ASSERT_TRUE(run.Begin(error)) << error;
    for (int i = 0; i < 30; ++i) {
        window.clock += 1.0 / 60.0;
        ASSERT_TRUE(run.Frame());
    }
    engine::Engine& engine = *run.CurrentEngine();
    const float before = engine.GetTime().time;
    const int framesBefore = renderer.FramesRendered();

    window.SetSuspended(true);
    // Checked before another Frame is run: the notification alone has to pause the sound.
    EXPECT_TRUE(audio.Paused());
    // Each round moves the window's clock five seconds. Frame must still return true, since a
    // suspended run has not ended, but it waits for events instead of drawing.
    for (int i = 0; i < 10; ++i) {
        window.clock += 5.0;
        ASSERT_TRUE(run.Frame());
    }
    // Exact equality is meant here: game time may not move at all while suspended.
    EXPECT_EQ(engine.GetTime().time, before);
    EXPECT_EQ(renderer.FramesRendered(), framesBefore);
    EXPECT_EQ(window.waits, 10);

    window.SetSuspended(false);
    EXPECT_FALSE(audio.Paused());
    window.clock += 1.0 / 60.0;
    ASSERT_TRUE(run.Frame());
    // The fifty seconds away are not a step of the game.
    EXPECT_NEAR(engine.GetTime().time - before, 1.0f / 60.0f, 1e-4f);
    EXPECT_EQ(renderer.FramesRendered(), framesBefore + 1);

    window.open = false;
    EXPECT_FALSE(run.Frame());
    EXPECT_EQ(run.End(), 0);
}

TEST(GameRunTest, ARestartReadsTheSettingsTheLastGameLeftAndKeepsTheWindow) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("kilnvale-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string settings = (folder / "settings.json").string();
    Options options;
    options.noSdk = true;
    options.games = 2;
    GameSession session(Game(settings));
    TestWindow window;
    backends::NullAudio audio;
    backends::NullRenderer renderer;
    GameRun run(options, session, {&window, &renderer, &audio});
    std::string error;
    ASSERT_TRUE(run.Begin(error)) << error;
    // ASSERT_TRUE inside a lambda returns from the lambda only, so a failed frame ends this loop
    // and not the whole test.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            window.clock += 1.0 / 60.0;
            ASSERT_TRUE(run.Frame());
        }
    };
    frames(120);
    const int firstGameSwaps = window.swaps;
    ASSERT_NE(Kilnvale::GameEntry::Localization, nullptr);
    const auto firstLanguage = Kilnvale::GameEntry::Localization->GetLanguage();
    // Picks a language other than the current one, so the check after the restart cannot pass by
    // simply finding the old choice.
    const auto other = firstLanguage == framework::Language::English ? framework::Language::ChineseSimplified
                                                                     : framework::Language::English;
    // As the settings form does: the choice is stored, and takes effect at the next launch.
    Kilnvale::GameEntry::Setting->SetString(Kilnvale::Constant::Setting::Language, framework::LanguageName(other));
    Kilnvale::GameEntry::Setting->SetFloat(Kilnvale::Constant::Setting::MusicVolume, 0.25f);
    Kilnvale::ApplicationRestart::Request();
    // One frame has to be enough to end the first game and start the second. The request must be
    // cleared by then, or the second game would look as if it had asked for a restart too.
    frames(1);
    EXPECT_EQ(run.GamesStarted(), 2);
    EXPECT_NE(run.CurrentEngine(), nullptr);
    EXPECT_FALSE(Kilnvale::ApplicationRestart::Requested());
    frames(120);
    EXPECT_EQ(Kilnvale::GameEntry::Localization->GetLanguage(), other);
    EXPECT_FLOAT_EQ(Kilnvale::GameEntry::Setting->GetFloat(Kilnvale::Constant::Setting::MusicVolume), 0.25f);
    // One window for both games, drawn to all along but for the frames that change scenes (they
    // keep the last picture).
    EXPECT_GT(firstGameSwaps, 110);
    // 121 frames ran since the first count, the restarting one included, so up to ten of them may
    // pass without a swap.
    EXPECT_GT(window.swaps - firstGameSwaps, 110);
    window.open = false;
    EXPECT_FALSE(run.Frame());
    run.End();
    std::filesystem::remove_all(folder);
}

// The pause menu's way back: "back to the menu" ends the game the way the settlement's continue
// button does, and the next game of the same window starts at the menu, fresh; where the window
// can quit, "quit" ends the run.
TEST(GameRunTest, ThePauseMenuGoesBackToAFreshMenuOrQuits) {
    Options options;
    options.noSdk = true;
    GameSession session(Game());
    TestWindow window;
    // The pause form offers its quit button for such a window, which is checked below.
    window.canQuit = true;
    backends::NullAudio audio;
    backends::NullRenderer renderer;
    GameRun run(options, session, {&window, &renderer, &audio});
    std::string error;
    ASSERT_TRUE(run.Begin(error)) << error;
    auto frame = [&] {
        window.clock += 1.0 / 60.0;
        return run.Frame();
    };
    // The form is looked up afresh on each call because a restart replaces it. Null means that it
    // is not there yet, which until can poll.
    auto menu = [] {
        return Kilnvale::GameEntry::UI
                   ? dynamic_cast<Kilnvale::MenuForm*>(Kilnvale::GameEntry::UI->GetUIForm("UI/MenuForm"))
                   : nullptr;
    };
    // typeid on the dereferenced pointer gives the procedure's actual class. Without a procedure
    // the name is empty, so a search in it just fails.
    auto procedure = [] {
        auto* p = Kilnvale::GameEntry::Procedure ? Kilnvale::GameEntry::Procedure->CurrentProcedure() : nullptr;
        return p ? framework::TypeName(typeid(*p)) : std::string();
    };
    // Runs frames until the condition holds, at most 600 of them, which is ten seconds of window
    // time. It gives up at once if the run ends.
    auto until = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i)
            if (!frame()) return false;
        return done();
    };
    // Press and release are both fed before the next frame; the helper then waits until the form
    // is open.
    auto pause = [&] {
        run.CurrentEngine()->Feed().Key(engine::Keys::Escape, true);
        run.CurrentEngine()->Feed().Key(engine::Keys::Escape, false);
        return until([] { return Kilnvale::GameEntry::UI->GetUIForm("UI/PauseForm") != nullptr; });
    };
    auto pauseForm = [] {
        return dynamic_cast<Kilnvale::PauseForm*>(Kilnvale::GameEntry::UI->GetUIForm("UI/PauseForm"));
    };

    ASSERT_TRUE(until([&] { return menu() && Kilnvale::GameEntry::Step; }));
    menu()->OnStartButtonClick();
    ASSERT_TRUE(until([&] { return procedure().find("ProcedureMain") != std::string::npos; }));
    ASSERT_TRUE(pause());
    EXPECT_TRUE(pauseForm()->quitButton->activeSelf()) << "a window that can quit offers it";
    pauseForm()->OnMenuButtonClick();
    ASSERT_TRUE(frame());
    EXPECT_EQ(run.GamesStarted(), 2) << "back to the menu did not start the game afresh";
    // The game ended with the pause menu open, so these three checks make sure that nothing of the
    // pause is carried into the next one.
    EXPECT_EQ(run.CurrentEngine()->GetTime().timeScale, 1.0f);
    EXPECT_FALSE(run.CurrentEngine()->WorldInputBlocked());
    EXPECT_FALSE(Kilnvale::GamePause::IsPaused());
    ASSERT_TRUE(until([&] { return menu() && Kilnvale::GameEntry::Step; })) << "the fresh game did not reach the menu";
    EXPECT_NE(procedure().find("ProcedureMenu"), std::string::npos);

    // Starting again from the second menu shows that the fresh game can be played, not just
    // displayed.
    menu()->OnStartButtonClick();
    ASSERT_TRUE(until([&] { return procedure().find("ProcedureMain") != std::string::npos; }));
    ASSERT_TRUE(pause());
    pauseForm()->OnQuitButtonClick();
    EXPECT_FALSE(frame()) << "quit did not end the run";
    run.End();
}

}  // namespace
}  // namespace app
