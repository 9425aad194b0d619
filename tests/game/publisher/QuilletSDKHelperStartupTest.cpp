/*
 * Follows the helper from its creation to a verified player, using a scripted SDK whose failures
 * and answers each test sets beforehand. The helper subscribes to the privacy and real name
 * notifications at once, starts the core on a later frame, reports the first launch, and then
 * checks the device's real name. The tests compare the SDK's recorded calls, the helper's flags
 * and its log lines, and advance the world's time to see retries and the fading tip. The last test
 * turns the SDK off altogether.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/runtime/BaseComponent.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace publisher_test {
namespace {

// The exact text the scripted SDK records for this report, so it serves both as an expected call
// and as the key for CallCount.
const std::string kFirstLaunchReport =
    R"(CustomEvent(quillet_game_otherlevelup,{"othertype":"游戏流程","othername":"首次启动","uptype":"显示成功","bef":0,"af":0}))";

class HelperStartupTest : public PublisherFixture {
protected:
    // Installed before the test body runs, so a test can still set failures or answers before it
    // calls Startup.
    ScriptedPublisherSdk& sdk = UseScriptedSdk();

    // Messages of the helper's own lines, in order.
    std::vector<std::string> HelperLines() const {
        std::vector<std::string> lines;
        // rfind with position 0 can match only at the start of the message, so lines that merely
        // mention the prefix further on are left out.
        for (const auto& r : log.Records())
            if (r.message.rfind("[QuilletSDK] ", 0) == 0) lines.push_back(r.message);
        return lines;
    }
};

TEST_F(HelperStartupTest, StartsTheCoreOnALaterFrameThenChecksTheDevice) {
    // The launch procedure asks for the helper inside the framework's update.
    bool created = false;
    // The hook runs for every step of every frame, so the flag limits it to one start in the
    // middle of the first frame.
    Engine().onFrameStep = [&](int step) {
        if (step == 4 && !created) {
            created = true;
            QuilletSDKHelper::Instance()->Startup();
        }
    };
    World().Advance(1);
    // In the frame of its creation the helper only subscribes. StartCore must not be called yet,
    // even though most of that frame's work still follows.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"ObservePrivacy", "AddRealName"}));
    EXPECT_FALSE(log.Has("[QuilletSDK] init sdk start "));

    World().Advance(4);
    // The order matters: the first launch report goes out after the core has started and before
    // the device check.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"ObservePrivacy", "AddRealName", "StartCore", "ToJson",
                                                   kFirstLaunchReport, "CheckDeviceRealName"}));
    EXPECT_EQ(HelperLines(), (std::vector<std::string>{
                                 "[QuilletSDK] init sdk start ",
                                 "[QuilletSDK] Init Success deviceID = device-0001,installID = install-0001,ssID = "
                                 "ss-0001, userUniqueID = user-0001",
                                 "[QuilletSDK] get device Verified onSuc isRealNameVerified:True---isAdult:True",
                             }));
    QuilletSDKHelper& h = Helper();
    EXPECT_TRUE(h.bInitSuccess);
    EXPECT_TRUE(h.bRealNameSuccess);
    EXPECT_TRUE(h.bAdult);
    EXPECT_EQ(h.deviceID, "device-0001");
    EXPECT_EQ(h.installID, "install-0001");
    EXPECT_EQ(h.ssID, "ss-0001");
    EXPECT_EQ(h.userUniqueID, "user-0001");
}

TEST_F(HelperStartupTest, FailedStartsAreRetriedEveryTwoSecondsUntilOneSucceeds) {
    // Starts at about 0, 2 and 4 seconds fail, so init is still false at 5. The fourth, at about
    // 6, succeeds before the check at 8.
    sdk.FailCoreStarts(3, -1, "network down");
    Helper().Startup();
    World().AdvanceSeconds(5.0f);
    EXPECT_FALSE(Helper().bInitSuccess);
    World().AdvanceSeconds(3.0f);

    ASSERT_EQ(sdk.coreStartTimes.size(), 4u);
    for (std::size_t i = 1; i < sdk.coreStartTimes.size(); ++i) {
        const float gap = sdk.coreStartTimes[i] - sdk.coreStartTimes[i - 1];
        EXPECT_GE(gap, 2.0f);
        // The wait is never shorter than two seconds. The four extra steps allow for frames
        // rounding it up.
        EXPECT_LT(gap, 2.0f + 4 * testing_support::TestWorld::kStep);
    }
    EXPECT_EQ(log.Count("[QuilletSDK] Init Fail errCode = -1, errMessage = network down"), 3);
    EXPECT_TRUE(Helper().bInitSuccess);
    World().AdvanceSeconds(5.0f);
    // Five seconds is time for two more retries, so a count that stays at 4 shows that success
    // ended them.
    EXPECT_EQ(sdk.CallCount("StartCore"), 4);
}

TEST_F(HelperStartupTest, MinusThreeIsNotRetried) {
    sdk.FailCoreStarts(5, -3, "not allowed");
    Helper().Startup();
    // Long enough for several two second retries, so a single StartCore shows that this code ends
    // the attempts for good.
    World().AdvanceSeconds(10.0f);
    EXPECT_EQ(sdk.CallCount("StartCore"), 1);
    EXPECT_TRUE(log.Has("[QuilletSDK] Init Fail errCode = -3, errMessage = not allowed"));
    EXPECT_FALSE(Helper().bInitSuccess);
    EXPECT_FALSE(Helper().bRealNameSuccess);
}

TEST_F(HelperStartupTest, FirstLaunchIsReportedOncePerDevice) {
    struct Case {
        const char* name;
        int stored;  // -1: missing
        int reports;
    };
    // A missing value and 0 both count as a first launch. Only a stored 1 suppresses the report.
    for (const Case c : {Case{"missing", -1, 1}, Case{"zero", 0, 1}, Case{"one", 1, 0}}) {
        SCOPED_TRACE(c.name);
        Launch();
        // A new SDK for each case starts with an empty record, so the counts below belong to this
        // launch alone.
        ScriptedPublisherSdk& s = UseScriptedSdk();
        // The cases share one settings file, so the value has to be set or removed each time and
        // must not be left from the case before.
        if (c.stored >= 0)
            Settings().SetInt("FirstTime-Open", c.stored);
        else
            Settings().Store().RemoveSetting("FirstTime-Open");
        Helper().Startup();
        World().Advance(5);
        EXPECT_EQ(s.CallCount(kFirstLaunchReport), c.reports);
        EXPECT_EQ(Settings().GetInt("FirstTime-Open", 0), 1);
        // Another start in the same run reports nothing more.
        Helper().SDKInit();
        World().Advance(5);
        // Confirms that the core really was started a second time, so the unchanged report count
        // is due to the stored flag.
        EXPECT_EQ(s.CallCount("StartCore"), 2);
        EXPECT_EQ(s.CallCount(kFirstLaunchReport), c.reports);
    }
    // The settings file keeps it for the next launch.
    Launch();
    EXPECT_EQ(Settings().GetInt("FirstTime-Open", 0), 1);
}

TEST_F(HelperStartupTest, UnverifiedDeviceWaitsForTheRealNameNotifications) {
    sdk.deviceAdult = false;
    sdk.deviceVerified = false;
    Helper().Startup();
    World().Advance(5);
    QuilletSDKHelper& h = Helper();
    // An unverified device does not hold up init. The real name flag stays false until a
    // notification arrives.
    EXPECT_TRUE(h.bInitSuccess);
    EXPECT_FALSE(h.bRealNameSuccess);
    EXPECT_TRUE(log.Has("[QuilletSDK] get device Verified onSuc isRealNameVerified:False---isAdult:False"));

    // A null reward is allowed and leaves nothing after "rewardInfo:" in the log.
    sdk.RealName()->onRealNameSuccess.Fire(true, nullptr);
    EXPECT_TRUE(h.bRealNameSuccess);
    EXPECT_TRUE(h.bAdult);
    EXPECT_TRUE(log.Has("[QuilletSDK] RealNameVerified onSuc isAdult:True--rewardInfo:"));

    sdk.RealName()->onRealNameFail.Fire(7, "withdrawn");
    // A failure takes back a verification that had already succeeded, so the flag follows the
    // latest notification.
    EXPECT_FALSE(h.bRealNameSuccess);
    EXPECT_TRUE(log.Has("[QuilletSDK] RealNameVerified OnFail:7,errMsg:withdrawn"));

    const RealNameRewardInfo reward{"gift-3"};
    sdk.RealName()->onRealNameSuccess.Fire(false, &reward);
    EXPECT_TRUE(h.bRealNameSuccess);
    // The later success as a minor sets verified again but turns bAdult off, so the earlier adult
    // answer is not kept.
    EXPECT_FALSE(h.bAdult);
    EXPECT_TRUE(log.Has("[QuilletSDK] RealNameVerified onSuc isAdult:False--rewardInfo:gift-3"));

    auto report = [](const char* result) {
        return std::string(
                   R"(CustomEvent(quillet_game_otherlevelup,{"othertype":"游戏流程","othername":"实名认证","uptype":")") +
               result + R"(","bef":0,"af":0}))";
    };
    // Two successes and one failure were fired. The device check at the start also said unverified
    // but sent no report, otherwise the failure count would be 2.
    EXPECT_EQ(sdk.CallCount(report("成功")), 2);
    EXPECT_EQ(sdk.CallCount(report("失败")), 1);
}

TEST_F(HelperStartupTest, FailedDeviceCheckLeavesThePlayerUnverifiedWithoutRetry) {
    sdk.deviceCheck = ScriptedPublisherSdk::DeviceCheck::Failure;
    sdk.deviceErrorCode = 12;
    sdk.deviceErrorMessage = "no answer";
    Helper().Startup();
    // More than two retry intervals, so the single check counted below shows that the two second
    // retry applies to the core start and not to this check.
    World().AdvanceSeconds(5.0f);
    EXPECT_TRUE(Helper().bInitSuccess);
    EXPECT_FALSE(Helper().bRealNameSuccess);
    EXPECT_TRUE(log.Has("[QuilletSDK] get device Verified info OnFail:12,errMsg:no answer"));
    EXPECT_EQ(sdk.CallCount("CheckDeviceRealName"), 1);
}

TEST_F(HelperStartupTest, WithoutARealNameComponentNothingIsChecked) {
    sdk.realNameUnavailable = true;
    Helper().Startup();
    World().Advance(5);
    EXPECT_TRUE(Helper().bInitSuccess);
    // The member stays empty when the SDK offers no component, so code that uses it must test it
    // first. The core start is not affected.
    EXPECT_FALSE(Helper().RealName);
    EXPECT_EQ(sdk.CallCount("CheckDeviceRealName"), 0);
    EXPECT_FALSE(Helper().bRealNameSuccess);
}

TEST_F(HelperStartupTest, PrivacyWindowNotificationsAreReported) {
    Helper().Startup();
    sdk.ShowPrivacy();
    sdk.ClosePrivacy();
    // No frame has been advanced since Startup, so the core has not started and its first launch
    // report is not among the events. Both notifications are reported before init.
    ASSERT_EQ(sdk.customEvents.size(), 2u);
    EXPECT_EQ(sdk.customEvents[0].paramsJson,
              R"({"othertype":"游戏流程","othername":"隐私保护","uptype":"显示","bef":0,"af":0})");
    EXPECT_EQ(sdk.customEvents[1].paramsJson,
              R"({"othertype":"游戏流程","othername":"隐私保护","uptype":"同意","bef":0,"af":0})");
}

TEST_F(HelperStartupTest, AntiAddictionQuitsTheGame) {
    Helper().Startup();
    World().Advance(5);
    // A complete start must not ask for a quit by itself, so the request found below comes from
    // the notification.
    ASSERT_EQ(framework::BaseComponent::RequestedShutdown(), framework::ShutdownType::None);
    sdk.RealName()->onAntiAddiction.Fire();
    EXPECT_TRUE(log.Has("[QuilletSDK] 防沉迷弹窗已自动弹出，游戏可关闭应用"));
    EXPECT_EQ(framework::BaseComponent::RequestedShutdown(), framework::ShutdownType::Quit);
}

TEST_F(HelperStartupTest, FailureTipFadesOutAfterwardsAndANewTipShowsInFull) {
    sdk.FailCoreStarts(2, -1, "offline");
    // A helper whose object carries a label, as the launch scene may have it.
    auto holder = engine::CreateUiObject("SdkHolder");
    auto label = engine::CreateUiObject("Tip");
    auto* tip = label->AddComponent<engine::Text>();
    tip->text = "placeholder";
    holder->AddChild(std::move(label));
    // The label is already a child when the helper is added, and the helper then finds it without
    // being told. Startup is not called in this test; the helper starts on its own once it is in
    // the scene.
    holder->AddComponent<QuilletSDKHelper>();
    World().TestScene().AddRoot(std::move(holder));
    // The placeholder is cleared before any frame has run, so it is not shown while the first
    // start is pending.
    EXPECT_EQ(tip->text, "");

    World().Advance(3);  // start, failure
    EXPECT_EQ(tip->text, "offline");
    // The tip stays fully opaque for the first part of its time: at about 0.9 seconds alpha is
    // still 1, and at about 1.9 it lies between 0 and 1.
    World().AdvanceSeconds(0.9f);
    EXPECT_FLOAT_EQ(tip->color.a, 1.0f);
    World().AdvanceSeconds(1.0f);
    EXPECT_LT(tip->color.a, 1.0f);
    EXPECT_GT(tip->color.a, 0.0f);
    // The retry fails too, before the first fade is over: its tip is shown whole.
    World().AdvanceSeconds(0.2f);
    EXPECT_EQ(sdk.CallCount("StartCore"), 2);
    EXPECT_EQ(tip->text, "offline");
    EXPECT_FLOAT_EQ(tip->color.a, 1.0f);
    // The third start, at about 4 seconds, succeeds and brings no new tip, so the second one can
    // fade out completely. The text is emptied as well as made transparent.
    World().AdvanceSeconds(3.1f);
    EXPECT_EQ(tip->text, "");
    EXPECT_FLOAT_EQ(tip->color.a, 0.0f);
}

TEST_F(HelperStartupTest, WithoutTheSdkEverythingIsReadyAndTheSdkIsNeverTouched) {
    // Set before the first Helper() call of this test. The scripted SDK stays installed, so its
    // call record can prove that it was not used.
    QuilletSDKHelper::SetForceNoSdk(true);
    QuilletSDKHelper& h = Helper();
    EXPECT_TRUE(h.bNotUseSDK);
    EXPECT_TRUE(h.bInitSuccess);
    EXPECT_TRUE(h.bRealNameSuccess);
    EXPECT_TRUE(h.bAdult);
    EXPECT_FALSE(h.bUseAccount);
    EXPECT_EQ(h.GetAgeLimitTips(), "Age Limit Tips");

    std::vector<std::pair<std::string, std::string>> heard;
    h.LoadRewardAd("coins", "a", "i", [&](const std::string& reward, const std::string& event) {
        heard.push_back({reward, event});
    });
    // Loading grants the reward at once, inside the call, with no loaded, cached or show event. A
    // caller that waits for OnRewardAdCached would hear nothing in this mode.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"coins", "OnRewardAdVerify"}}));

    h.OnEventRegister("mail", true);
    h.OnEventLogin("mail", true);
    h.OnEventQuest("q", "t", "n", 1, true, "d");
    h.OnEventUpdateLevel(2);
    h.OnEventAccessAccount("guest", true);
    h.OnEventCreateGameRole("r");
    h.OnEventV3("label", "{}");
    h.GameOtherLevelUpReport("a", "b", "c", 1, 2);
    // Gives a delayed start or retry time to show itself. An empty record then covers the startup,
    // the ad and all the reports above.
    World().AdvanceSeconds(3.0f);
    EXPECT_TRUE(sdk.calls.empty());
}

}  // namespace
}  // namespace publisher_test
