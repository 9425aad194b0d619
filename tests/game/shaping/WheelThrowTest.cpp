#include <gtest/gtest.h>

#include <algorithm>

#include "game/shaping/Pottery.h"
#include "game/shaping/ProbesMatcher.h"
#include "game/shaping/WheelLayout.h"
#include "tests/game/shaping/ShapingFixtures.h"

namespace Kilnvale {
namespace {

using engine::Vec2;
namespace L = WheelLayout;

// The wheel step played from touches: the vessel sized and placed by WheelLayout, scored against
// the built-in probe set by real rays, percents read from the step events.
struct WheelThrowTest : ::testing::Test {
    testing_support::TestWorld world;
    shaping_test::FrameworkStubs stubs{world, {}};
    shaping_test::OperableScope operable;
    shaping_test::WheelRig rig{world};

    // Lands on the wall `side` of the axis at the target height and drags `dx` pixels sideways for
    // `frames` moved frames; returns the percent reported after each of them.
    std::vector<int> Throw(float side, float dx, int frames) {
        const Vec2 start = rig.ScreenPointOnWall(side, L::kTargetTouchY);
        world.PointerDown(start.x, start.y);
        world.Advance();
        std::vector<int> percents;
        for (int i = 0; i < frames; ++i) {
            world.PointerMove(start.x + dx + static_cast<float>(i % 2), start.y);
            world.Advance();
            const std::vector<int> got = stubs.TakePercents();
            EXPECT_EQ(got.size(), 1u) << "one rescoring per moved frame";
            percents.push_back(got.empty() ? -1 : got.back());
        }
        world.PointerUp(start.x + dx, start.y);
        world.Advance();
        return percents;
    }
};

TEST_F(WheelThrowTest, AnUntouchedVesselScoresNothing) {
    rig.matcher->UpdatePercent();
    EXPECT_EQ(stubs.TakePercents(), std::vector<int>{0});
}

TEST_F(WheelThrowTest, WideningAtTheBellyFillsTheOutline) {
    const std::vector<int> percents = Throw(0.05f, 40.0f, L::kTargetFramesMin + 10);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end())) << "widening towards the outline only gains";
    // The percent moves on visibly along the way.
    EXPECT_GT(std::count_if(percents.begin(), percents.end(), [](int p) { return p > 0 && p < 100; }), 20);
    EXPECT_FALSE(rig.pottery->IsSlipping());
}

TEST_F(WheelThrowTest, TheFullScoreHoldsOverTheDocumentedWindowAndIsLostBeyondIt) {
    const std::vector<int> percents = Throw(0.05f, 40.0f, L::kTargetFramesMax + 25);
    for (int frame = L::kTargetFramesMin; frame <= L::kTargetFramesMax; ++frame)
        EXPECT_EQ(percents[static_cast<std::size_t>(frame - 1)], 100) << "frame " << frame;
    EXPECT_LT(percents.back(), 100) << "pushed too far the walls leave the outline";
}

TEST_F(WheelThrowTest, LandingLeftOfTheAxisAndDraggingLeftWidensToo) {
    EXPECT_EQ(Throw(-0.05f, -40.0f, L::kTargetFramesMin + 10).back(), 100);
}

TEST_F(WheelThrowTest, NarrowingBackRecoversAnOverdoneThrow) {
    Throw(0.05f, 40.0f, L::kTargetFramesMax + 25);
    const std::vector<int> back = Throw(0.05f, -40.0f, 22);
    EXPECT_EQ(back.back(), 100);
}

}  // namespace
}  // namespace Kilnvale
