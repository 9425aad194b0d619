/*
 * Runs the local publisher SDK through simulated launches and checks what the player sees and what
 * stays on disk: consent, ids, the real-name question, the play-time limit and rewarded ads. A
 * test installs the SDK, calls Startup() on the helper and then advances the world, because forms
 * and answers arrive over later frames. Launch() ends one run and starts the next on the same
 * settings and analytics files, which is how the tests tell stored state from state held in
 * memory. The AnalyticsLog tests at the end need no world and work on the log class directly.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/ui/Button.h"
#include "framework/runtime/BaseComponent.h"
#include "game/publisher/AnalyticsLog.h"
#include "game/publisher/PrivacyForm.h"
#include "game/publisher/RealNameForm.h"
#include "game/publisher/RewardAdForm.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace publisher_test {
namespace {

class LocalSdkTest : public PublisherFixture {
protected:
    // Presses a button of an open form through its content binding.
    bool Press(const char* form, const char* button) {
        // A form that is not open, or a button missing under "Panel", gives false rather than a
        // crash, so callers wrap Press in ASSERT_TRUE.
        framework::UIFormLogic* open = Ui().GetUIForm(form);
        if (!open) return false;
        engine::Transform* t = open->transform()->Find(std::string("Panel/") + button);
        engine::Button* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!b) return false;
        // Fires the click event itself; no pointer position or hit test is involved.
        b->onClick.Invoke();
        return true;
    }
    // Reduces each analytics line to "othername/uptype". Params with neither field still yield
    // "/", so an unexpected event shows up when the whole list is compared.
    std::vector<std::string> Uptypes() const {
        std::vector<std::string> out;
        for (const auto& line : AnalyticsLines())
            out.push_back(line["params"].value("othername", "") + "/" + line["params"].value("uptype", ""));
        return out;
    }
    // Stores the consent directly, so that the privacy window is not part of the test. Call it
    // before Startup().
    void Agree() { Settings().SetInt("Publisher.PrivacyAgreed", 1); }
};

TEST_F(LocalSdkTest, IdsAreRandomMadeOnceAndKept) {
    Agree();
    UseLocalSdk();
    Helper().Startup();
    World().Advance(5);
    QuilletSDKHelper& first = Helper();
    ASSERT_TRUE(first.bInitSuccess);
    // regex_match must cover the whole string, so an id is exactly 32 lowercase hex digits.
    const std::regex hex("[0-9a-f]{32}");
    // Copies, because Launch() below tears down the run they came from.
    const std::vector<std::string> ids{first.deviceID, first.installID, first.ssID, first.userUniqueID};
    for (const std::string& id : ids) EXPECT_TRUE(std::regex_match(id, hex)) << id;
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[2], ids[3]);

    Launch();
    // The SDK object is replaced too, so equal ids can only have come from the settings file.
    UseLocalSdk();
    Helper().Startup();
    World().Advance(5);
    EXPECT_EQ((std::vector<std::string>{Helper().deviceID, Helper().installID, Helper().ssID, Helper().userUniqueID}),
              ids);
}

TEST_F(LocalSdkTest, PrivacyWindowOnFirstLaunchOnlyAndNothingIsRecordedBeforeAgreeing) {
    UseLocalSdk();
    Helper().Startup();
    World().Advance(5);
    ASSERT_TRUE(Ui().HasUIForm(PrivacyForm::kAssetName));
    auto* form = static_cast<PrivacyForm*>(Ui().GetUIForm(PrivacyForm::kAssetName));
    EXPECT_FALSE(form->bodyText->text.empty());
    EXPECT_NE(form->fileText->text.find(analyticsPath), std::string::npos);
    EXPECT_FALSE(Helper().bInitSuccess);
    // Waiting must not count as consent.
    World().AdvanceSeconds(3.0f);
    EXPECT_FALSE(Helper().bInitSuccess);
    // Tests for the file itself, since AnalyticsLines() is empty both for a missing file and for
    // an empty one.
    EXPECT_FALSE(std::filesystem::exists(analyticsPath));

    ASSERT_TRUE(Press(PrivacyForm::kAssetName, "AgreeButton"));
    World().AdvanceSeconds(1.0f);
    EXPECT_FALSE(Ui().HasUIForm(PrivacyForm::kAssetName));
    EXPECT_TRUE(Helper().bInitSuccess);
    EXPECT_TRUE(Helper().bRealNameSuccess);
    EXPECT_TRUE(Helper().bAdult);
    // The window was shown before there was consent or a file, yet its event comes first: it is
    // held back and written once the player agrees.
    EXPECT_EQ(Uptypes(), (std::vector<std::string>{"隐私保护/显示", "隐私保护/同意", "首次启动/显示成功"}));
    for (const auto& line : AnalyticsLines()) {
        std::vector<std::string> keys;
        for (auto it = line.begin(); it != line.end(); ++it) keys.push_back(it.key());
        // ordered_json keeps the keys as they stand in the file, so this pins their order as well
        // as their names.
        EXPECT_EQ(keys, (std::vector<std::string>{"label", "params", "time"}));
        EXPECT_EQ(line["label"], "quillet_game_otherlevelup");
    }

    Launch();
    UseLocalSdk();
    Helper().Startup();
    World().Advance(5);
    EXPECT_FALSE(Ui().HasUIForm(PrivacyForm::kAssetName));
    // A form still loading is not yet reported by HasUIForm, so both are asked.
    EXPECT_FALSE(Ui().IsLoadingUIForm(PrivacyForm::kAssetName));
    EXPECT_TRUE(Helper().bInitSuccess);
    Helper().OnEventUpdateLevel(2);
    EXPECT_EQ(AnalyticsLines().back()["label"], "update_level");
    EXPECT_EQ(framework::BaseComponent::RequestedShutdown(), framework::ShutdownType::None);
    // The capture belongs to the fixture, so this covers both launches.
    EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error));
}

TEST_F(LocalSdkTest, ANextGameInTheSameProcessAsksAgainWhenTheWindowWasLeftOpen) {
    UseLocalSdk();  // one SDK for the whole process
    Helper().Startup();
    World().Advance(5);
    ASSERT_TRUE(Ui().HasUIForm(PrivacyForm::kAssetName));
    // UseLocalSdk is deliberately not called again: the installed SDK survives Launch() and must
    // show its window in the new world, although the first one was never answered.
    Launch();
    Helper().Startup();
    World().Advance(5);
    ASSERT_TRUE(Press(PrivacyForm::kAssetName, "AgreeButton"));
    World().AdvanceSeconds(1.0f);
    EXPECT_TRUE(Helper().bInitSuccess);
    // Shown twice, agreed once; the ended run's helper hears nothing more.
    EXPECT_EQ(Uptypes(),
              (std::vector<std::string>{"隐私保护/显示", "隐私保护/显示", "隐私保护/同意", "首次启动/显示成功"}));
}

TEST_F(LocalSdkTest, DecliningThePrivacyTermsQuitsAndKeepsNothing) {
    UseLocalSdk();
    Helper().Startup();
    World().Advance(5);
    ASSERT_TRUE(Press(PrivacyForm::kAssetName, "DeclineButton"));
    World().Advance(3);
    EXPECT_EQ(framework::BaseComponent::RequestedShutdown(), framework::ShutdownType::Quit);
    EXPECT_FALSE(Helper().bInitSuccess);
    EXPECT_FALSE(std::filesystem::exists(analyticsPath));
    // A stored device id would mean that ids are made before the player has agreed.
    EXPECT_FALSE(Settings().HasSetting("Publisher.DeviceId"));
}

TEST_F(LocalSdkTest, AskingForTheRealNameKeepsOnlyTheAnswer) {
    Agree();
    Settings().SetInt("Publisher.AskRealName", 1);
    // Taken after the two settings above are written, so that they do not count as added.
    const std::vector<std::string> before = Settings().Store().GetAllSettingNames();
    UseLocalSdk();
    Helper().Startup();
    World().Advance(6);
    EXPECT_TRUE(Helper().bInitSuccess);
    // Startup completes without waiting for the real-name answer; the two flags are independent.
    EXPECT_FALSE(Helper().bRealNameSuccess);
    ASSERT_TRUE(Press(RealNameForm::kAssetName, "MinorButton"));
    World().Advance(2);
    EXPECT_TRUE(Helper().bRealNameSuccess);
    EXPECT_FALSE(Helper().bAdult);

    std::vector<std::string> added;
    for (const std::string& key : Settings().Store().GetAllSettingNames())
        if (std::find(before.begin(), before.end(), key) == before.end()) added.push_back(key);
    std::sort(added.begin(), added.end());
    // An exact list in sorted order: any further key that the SDK stores fails here, so nothing
    // beyond the verdict and the ids can slip into the settings.
    EXPECT_EQ(added, (std::vector<std::string>{"FirstTime-Open", "Publisher.DeviceId", "Publisher.InstallId",
                                               "Publisher.RealNameAdult", "Publisher.RealNameVerified",
                                               "Publisher.SsId", "Publisher.UserUniqueId"}));

    // The next launch answers from the kept result without asking.
    Launch();
    UseLocalSdk();
    Helper().Startup();
    World().Advance(6);
    EXPECT_TRUE(Helper().bRealNameSuccess);
    EXPECT_FALSE(Helper().bAdult);
    EXPECT_FALSE(Ui().HasUIForm(RealNameForm::kAssetName));
}

TEST_F(LocalSdkTest, AntiAddictionFiresOnlyWhenAPlayTimeLimitIsSet) {
    Agree();
    UseLocalSdk();
    Helper().Startup();
    World().AdvanceSeconds(5.0f);
    EXPECT_EQ(framework::BaseComponent::RequestedShutdown(), framework::ShutdownType::None);

    // Set before the relaunch, so the next Startup() finds the limit in place.
    Settings().SetInt("Publisher.AntiAddictionSeconds", 3);
    Launch();
    UseLocalSdk();
    Helper().Startup();
    // 2.5 s stays under the limit of 3 and the next second brings it to 3.5, leaving half a second
    // on either side for startup frames.
    World().AdvanceSeconds(2.5f);
    EXPECT_EQ(framework::BaseComponent::RequestedShutdown(), framework::ShutdownType::None);
    World().AdvanceSeconds(1.0f);
    EXPECT_EQ(framework::BaseComponent::RequestedShutdown(), framework::ShutdownType::Quit);
}

TEST_F(LocalSdkTest, RewardedAdSendsTheAdNotificationsInOrder) {
    struct Case {
        const char* name;
        float skipAfter;  // < 0: watched to the end
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"watched",
         -1.0f,
         {"OnRewardAdLoaded", "OnRewardAdCached", "OnRewardAdShow", "OnRewardAdVerify", "OnVideoComplete",
          "OnRewardAdClosed"}},
        {"skipped",
         1.0f,
         {"OnRewardAdLoaded", "OnRewardAdCached", "OnRewardAdShow", "OnSkippedVideo", "OnRewardAdClosed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so no ad state carries over from the one before.
        Launch();
        Agree();
        // With a 3 second ad, the skip after 1 second falls inside it and the 6 second wait
        // further down outlasts it.
        UseLocalSdk(3.0f);
        Helper().Startup();
        World().Advance(5);
        Helper().RegistRewardAd();
        std::vector<std::string> events;
        Helper().LoadRewardAd("coins", "local-ad", "", [&](const std::string& reward, const std::string& event) {
            EXPECT_EQ(reward, "coins");
            events.push_back(event);
        });
        World().AdvanceSeconds(1.0f);
        EXPECT_TRUE(Helper().bRewardAdCached);
        EXPECT_TRUE(Helper().IsRewardAdReady());
        Helper().ShowRewardAd();
        World().Advance(3);
        ASSERT_TRUE(Ui().HasUIForm(RewardAdForm::kAssetName));
        // An ad on display is used up and no longer counts as ready.
        EXPECT_FALSE(Helper().IsRewardAdReady());
        if (c.skipAfter >= 0.0f) {
            World().AdvanceSeconds(c.skipAfter);
            ASSERT_TRUE(Press(RewardAdForm::kAssetName, "SkipButton"));
        }
        World().AdvanceSeconds(6.0f);
        EXPECT_FALSE(Ui().HasUIForm(RewardAdForm::kAssetName));
        // Compares the whole sequence, so the skipped case also proves that no OnRewardAdVerify
        // was sent.
        EXPECT_EQ(events, c.events);
    }
    // The log spans both launches, so the line from the watched case is still found after the
    // skipped one.
    EXPECT_TRUE(log.Has("[QuilletSDK] OnRewardAdVerify = True--1--coins"));
}

TEST(AnalyticsLogTest, DefaultFileIsInTheUsersDataFolder) {
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        const char* expected;
    };
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // setenv may invalidate what getenv returned, hence the copies; afterwards the old pointers
    // only tell whether a variable was set.
    const std::string keepXdg = oldXdg ? oldXdg : "";
    const std::string keepHome = oldHome ? oldHome : "";
    // An absolute XDG_DATA_HOME wins; an unset or relative one falls back to .local/share under
    // HOME.
    for (const Case c : {Case{"/data", "/home/p", "/data/kilnvale/analytics.jsonl"},
                         Case{nullptr, "/home/p", "/home/p/.local/share/kilnvale/analytics.jsonl"},
                         Case{"relative", "/home/p", "/home/p/.local/share/kilnvale/analytics.jsonl"}}) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(AnalyticsLog::DefaultPath(), c.expected);
    }
    // The environment is shared by the whole process, so later tests would see the changes. Unset
    // is restored as unset, not as empty.
    if (oldXdg)
        setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

// An unterminated tail counts as a line too, so leftovers of a cut write are visible. A missing
// file gives no lines.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A full disk once left half a line, and the next run glued its first line onto it.
TEST(AnalyticsLogTest, AppendsLeaveWholeLinesOnly) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("kv-analytics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "analytics.jsonl";
    {
        std::ofstream out(file, std::ios::binary);
        out << "{\"label\":\"kept\"}\n{\"label\":\"cut of";  // what a crash left
    }
    AnalyticsLog analytics(file.string());
    analytics.GiveConsent();
    analytics.Record("first", {{"n", 1}});
    // Two lines are "kept" and "first". Gluing "first" onto the half line would also give two,
    // which is why every line is parsed at the end.
    ASSERT_EQ(LinesOf(file).size(), 2u);

    // A disk that fills in the middle of the next line: the file size limit stands in for it.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto sizeBefore = std::filesystem::file_size(file);
    rlimit tight = old;
    // Room for 16 more bytes, while the next record carries 200 characters of text, so its write
    // must break off partway.
    tight.rlim_cur = sizeBefore + 16;
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    engine::LogCapture log;
    analytics.Record("second", {{"text", std::string(200, 'x')}});
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Whatever part of the line got through must be taken off again.
    EXPECT_EQ(std::filesystem::file_size(file), sizeBefore);
    EXPECT_TRUE(log.Contains("Analytics events cannot be written"));

    // The same log object has to recover once there is room.
    analytics.Record("third", {{"n", 3}});
    const auto lines = LinesOf(file);
    // "kept", "first" and "third": the failed record is dropped, not written later.
    ASSERT_EQ(lines.size(), 3u);
    // With exceptions off, a bad line comes back as discarded, so each one is reported with its
    // text.
    for (const auto& line : lines) EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    EXPECT_NE(lines[2].find("third"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace publisher_test
