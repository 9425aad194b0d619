/*
 * Pins the small rules the step flow leans on: how children are looked up by name, type or path,
 * which result band a percent falls in, and what a pooled step event keeps when it is reused. The
 * lookup tests build a few objects under one parent in a bare test world; the band and event tests
 * need no world at all. Most cases sit on an edge, such as a duplicate name, a shared boundary or
 * a gap, where a small change of the code would shift the result unnoticed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/core/ReferencePool.h"
#include "game/flow/CommonUtility.h"
#include "game/flow/LevelConfig.h"
#include "game/flow/StepEventArgs.h"
#include "tests/support/TestWorld.h"

using namespace Kilnvale;
using testing_support::TestWorld;

namespace {

class LookupTest : public ::testing::Test {
protected:
    // Declared before the parent, because members are initialised in this order and the parent is
    // created in this world.
    TestWorld world;
    engine::GameObject* parent = world.Create("Steps");
    engine::GameObject* Child(const std::string& name, bool camera) {
        engine::GameObject* c = world.Create(name, parent);
        if (camera) c->AddComponent<engine::Camera>();
        return c;
    }
};

TEST_F(LookupTest, FindChildStopsAtTheFirstOfItsNameEvenWithoutTheComponent) {
    Child("a", false);
    Child("a", true);
    // The name decides before the component does: the first "a" has no camera, so the result is
    // null although the second one has. GetChild goes by component alone and finds that second
    // child.
    EXPECT_EQ(CommonUtility::FindChild<engine::Camera>(parent->transform(), "a"), nullptr);
    EXPECT_NE(CommonUtility::GetChild<engine::Camera>(parent->transform()), nullptr);
}

TEST_F(LookupTest, ChildListsKeepOrderAndPathLookupSeesInactiveObjects) {
    engine::GameObject* first = Child("first", true);
    Child("plain", false);
    engine::GameObject* second = Child("second", true);
    auto list = CommonUtility::GetChilds<engine::Camera>(parent->transform());
    // Asserted, not just expected, since the lines below index both entries.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->gameObject(), first);
    EXPECT_EQ(list[1]->gameObject(), second);
    engine::GameObject* deep = world.Create("deep", second);
    deep->SetActive(false);
    EXPECT_EQ(CommonUtility::GetChildByPath<engine::Transform>(parent->transform(), "second/deep"), deep->transform());
}

TEST_F(LookupTest, TheNameMapDeactivatesOnlyQualifyingChildrenAndReportsADuplicateName) {
    engine::GameObject* flat = Child("StepFlat", true);
    engine::GameObject* bare = Child("Bare", false);
    engine::GameObject* twin = Child("StepFlat", true);
    engine::LogCapture log;
    auto map = CommonUtility::GetChildsDictDeactive<engine::Camera>(parent->transform());
    // The size is checked before the map is indexed, because operator[] would add an absent name
    // as a null entry.
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map["StepFlat"]->gameObject(), flat);
    EXPECT_FALSE(flat->activeSelf());
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_TRUE(twin->activeSelf()) << "the duplicate is left alone";
    EXPECT_TRUE(log.Contains("two children named 'StepFlat'"));
}

LevelResultConfig Band(TeapotResult r, float from, float to) {
    LevelResultConfig b;
    b.result = r;
    b.percentStart = from;
    b.percentEnd = to;
    return b;
}

TEST(LevelConfigTest, BandsAreInclusiveAndTheEarlierBandWinsAShareBoundary) {
    LevelConfig level;
    // 60 belongs to two bands and goes to the earlier one, PuTong, while 61 is JingPin. 80.5 lies
    // after JingPin's end at 80 and before ChuanQi's start at 81. The band from -1 to -1 is out of
    // reach for any percent from 0 up and is found only by its result.
    level.results = {Band(TeapotResult::FeiPin, -1, -1), Band(TeapotResult::PuTong, 0, 60),
                     Band(TeapotResult::JingPin, 60, 80), Band(TeapotResult::ChuanQi, 81, 100)};
    const struct {
        float percent;
        TeapotResult expected;
    } cases[] = {{0, TeapotResult::PuTong},
                 {60, TeapotResult::PuTong},
                 {61, TeapotResult::JingPin},
                 {80, TeapotResult::JingPin},
                 {100, TeapotResult::ChuanQi}};
    for (const auto& c : cases) {
        const auto* band = level.GetResultByPercent(c.percent);
        ASSERT_NE(band, nullptr) << c.percent;
        EXPECT_EQ(band->result, c.expected) << c.percent;
    }
    EXPECT_EQ(level.GetResultByPercent(80.5f), nullptr) << "a gap between bands has no band";
    EXPECT_EQ(level.GetResult(TeapotResult::FeiPin), &level.results[0]);
    EXPECT_EQ(level.GetResult(TeapotResult::JiPin), nullptr);
}

TEST(StepEventArgsTest, DoneForcesAHundredAndClearingKeepsTheGameOverFlag) {
    // The done flag overrides the 37 that is passed in, so a finished step cannot report less than
    // 100.
    StepEventArgs* e = StepEventArgs::Create(37, true, true);
    EXPECT_EQ(e->Percent, 100);
    EXPECT_TRUE(e->Done);
    EXPECT_TRUE(e->GameOver);
    framework::ReferencePool::Release(e);
    // After the release the old pointer serves only for this comparison. The reused event still
    // says GameOver, so whoever takes one from the pool must set that flag and not rely on a
    // cleared one.
    auto* again = framework::ReferencePool::Acquire<StepEventArgs>();
    EXPECT_EQ(again, e) << "the pool hands the same instance back";
    EXPECT_EQ(again->Percent, 0);
    EXPECT_FALSE(again->Done);
    EXPECT_TRUE(again->GameOver);
    framework::ReferencePool::Release(again);
}

}  // namespace
