/*
 * Checks the rewarded ad and analytics side of the helper against a scripted SDK that records
 * calls as text. The tests drive it from both ends: they call the helper and compare the recorded
 * calls, or fire the ad's notifications by hand and look at the helper's flag, callback and log.
 * Setup runs a complete start first and then clears the record, so each test sees only the calls
 * it caused.
 */
#include <gtest/gtest.h>

#include "tests/game/publisher/PublisherFixture.h"

namespace publisher_test {
namespace {

using Heard = std::vector<std::pair<std::string, std::string>>;

class HelperAdsTest : public PublisherFixture {
protected:
    // Member initialisers run after the base constructor and before SetUp, so the SDK is in place
    // when Startup is called there.
    ScriptedPublisherSdk& sdk = UseScriptedSdk();

    void SetUp() override {
        Helper().Startup();
        World().Advance(5);  // started, so the ads get the user id
        Helper().RegistRewardAd();
        // The scripted ad exists only after the helper has registered for it, hence the null check
        // before any test fires an event on it.
        ad = sdk.RewardVideo();
        ASSERT_NE(ad, nullptr);
        sdk.calls.clear();
    }
    // The returned callback holds a reference to the list, so the list must live as long as the
    // helper may still call it.
    QuilletSDKHelper::SdkCallBack Recorder(Heard& into) {
        return [&into](const std::string& reward, const std::string& event) { into.push_back({reward, event}); };
    }

    ScriptedRewardVideo* ad = nullptr;
};

TEST_F(HelperAdsTest, EveryNotificationChangesItsFlagThenReachesTheCallbackThenTheLog) {
    Heard heard;
    Helper().LoadRewardAd("coins", "android-7", "ios-7", Recorder(heard));
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"Load(android-7,ios-7,user-0001,coins)"}));

    // The callback sees the flag already changed.
    bool cachedSeen = false;
    // Starts as true, and cachedSeen as false, so each can reach its expected value only if the
    // callback ran and read the flag after it had changed.
    bool shownSeen = true;
    Heard order;
    Helper().LoadRewardAd("coins", "android-7", "ios-7", [&](const std::string& reward, const std::string& event) {
        order.push_back({reward, event});
        if (event == "OnRewardAdCached") cachedSeen = Helper().bRewardAdCached;
        if (event == "OnRewardAdShow") shownSeen = Helper().bRewardAdCached;
    });
    // Every notification is fired once, in an order no real ad would produce. The helper is
    // expected to pass each one on without judging the sequence.
    ad->onLoadError.Fire(3, "no fill");
    ad->onLoaded.Fire();
    ad->onCached.Fire();
    ad->onShow.Fire();
    ad->onShowFail.Fire(4, "busy");
    ad->onClosed.Fire();
    ad->onRewardVerify.Fire(false, 2.5f, "coins");
    ad->onVideoComplete.Fire();
    ad->onSkippedVideo.Fire();

    EXPECT_TRUE(heard.empty());  // the second load replaced the first callback
    EXPECT_TRUE(cachedSeen);
    EXPECT_FALSE(shownSeen);
    const std::vector<std::string> events{"OnRewardAdLoadError", "OnRewardAdLoaded",   "OnRewardAdCached",
                                          "OnRewardAdShow",      "OnRewardAdShowFail", "OnRewardAdClosed",
                                          "OnRewardAdVerify",    "OnVideoComplete",    "OnSkippedVideo"};
    ASSERT_EQ(order.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(order[i], (std::pair<std::string, std::string>{"coins", events[i]}));
        // Only the verify line carries its arguments: false, 2.5 and "coins" become
        // "False--2.5--coins". The others log just the event name.
        const std::string line = events[i] == "OnRewardAdVerify" ? "OnRewardAdVerify = False--2.5--coins" : events[i];
        EXPECT_TRUE(log.Has("[QuilletSDK] " + line)) << line;
    }
}

TEST_F(HelperAdsTest, LoadingWhileAnAdIsCachedOnlyReplacesTheCallback) {
    Heard first, second;
    Helper().LoadRewardAd("coins", "a1", "i1", Recorder(first));
    ad->onCached.Fire();
    Helper().LoadRewardAd("gems", "a2", "i2", Recorder(second));
    // The cached flag stops the second load before it reaches the SDK. The ad that plays was
    // loaded for "coins", yet its later events are reported under "gems".
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"Load(a1,i1,user-0001,coins)"}));

    ad->onShow.Fire();
    EXPECT_EQ(first, (Heard{{"coins", "OnRewardAdCached"}}));
    EXPECT_EQ(second, (Heard{{"gems", "OnRewardAdShow"}}));
    // Showing uses up the cached ad, so the next load goes to the SDK again.
    EXPECT_FALSE(Helper().bRewardAdCached);
}

TEST_F(HelperAdsTest, ShowNeedsACachedAd) {
    // With nothing cached the call is dropped, not queued: the later show produces a single Show
    // entry.
    Helper().ShowRewardAd();
    EXPECT_TRUE(sdk.calls.empty());
    ad->onCached.Fire();
    Helper().ShowRewardAd();
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"Show(user-0001)"}));
}

TEST_F(HelperAdsTest, ReadinessIsTheComponentsOwnAnswer) {
    // Nothing has been cached here, so bRewardAdCached is false and the true answer can come only
    // from the ad component.
    ad->ready = true;
    EXPECT_TRUE(Helper().IsRewardAdReady());
    ad->ready = false;
    EXPECT_FALSE(Helper().IsRewardAdReady());
}

TEST_F(HelperAdsTest, AnalyticsAreForwardedAsGiven) {
    QuilletSDKHelper& h = Helper();
    h.OnEventRegister("mail", true);
    h.OnEventLogin("phone", false);
    h.OnEventQuest("q7", "main", "茶壶", 3, true, "first pot");
    h.OnEventUpdateLevel(4);
    h.OnEventAccessAccount("guest", false);
    h.OnEventCreateGameRole("role-9");
    h.OnEventV3("custom", R"({"k":1})");
    h.GameOtherLevelUpReport("kiln", "fire", "up", 3, -12);
    // The named reports map to one SDK call each. GameOtherLevelUpReport first has the SDK turn
    // its five values into JSON and then sends them as a custom event, which is why "ToJson" comes
    // before the last entry.
    EXPECT_EQ(
        sdk.calls,
        (std::vector<std::string>{
            "ReportRegister(mail,true)",
            "ReportLogin(phone,false)",
            "ReportQuest(q7,main,茶壶,3,true,first pot)",
            "ReportUpdateLevel(4)",
            "ReportAccessAccount(guest,false)",
            "ReportCreateGameRole(role-9)",
            R"(CustomEvent(custom,{"k":1}))",
            "ToJson",
            R"(CustomEvent(quillet_game_otherlevelup,{"othertype":"kiln","othername":"fire","uptype":"up","bef":3,"af":-12}))",
        }));
    EXPECT_EQ(h.GetAgeLimitTips(), "scripted age notice");
}

}  // namespace
}  // namespace publisher_test
