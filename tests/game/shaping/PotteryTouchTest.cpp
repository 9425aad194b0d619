#include <gtest/gtest.h>

#include <cmath>

#include "game/shaping/Pottery.h"
#include "game/shaping/StepAccess.h"
#include "game/shaping/WheelLayout.h"
#include "tests/game/shaping/ShapingFixtures.h"

namespace Kilnvale {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace L = WheelLayout;

// The wheel rig driven by scripted touches, with a sound table that knows only the drag sound.
struct PotteryTouchTest : ::testing::Test {
    testing_support::TestWorld world;
    shaping_test::FrameworkStubs stubs{world, {Constant::Sound::audrag}};
    shaping_test::OperableScope operable;
    shaping_test::WheelRig rig{world};

    // Radius of the outer wall at ring `row`, column 0.
    float OuterRadiusAt(int row) const {
        const Vec3 p =
            rig.pottery->GetMesh()->Vertices()[static_cast<std::size_t>(2 * rig.pottery->GetSideCount() * row)];
        return std::sqrt(p.x * p.x + p.z * p.z);
    }
    float ScaleY() const { return rig.pottery->transform()->localScale().y; }
    // Down at `start`, then `frames` frames each moving to about start + offset (alternating by a
    // few percent so that every frame is a moved one).
    void Drag(Vec2 start, Vec2 offset, int frames, float dt = testing_support::TestWorld::kStep) {
        world.PointerDown(start.x, start.y);
        world.Advance(1, dt);
        for (int i = 0; i < frames; ++i) {
            const Vec2 p = start + offset * (1.0f + 0.02f * static_cast<float>(i % 2));
            world.PointerMove(p.x, p.y);
            world.Advance(1, dt);
        }
    }
};

TEST_F(PotteryTouchTest, SidewaysDragFromTheRightSideWidensThenNarrows) {
    const float before = OuterRadiusAt(5);
    const Vec2 start = rig.ScreenPointOnWall(0.05f, L::kBaseY + 0.1f);
    Drag(start, {40.0f, 0.0f}, 10);
    EXPECT_TRUE(rig.pottery->IsTouching());
    EXPECT_NEAR(rig.pottery->SlipStartHitPos().y, L::kBaseY + 0.1f, 2e-3f);
    EXPECT_NEAR(OuterRadiusAt(5) - before, 10 * L::kDropRatio, 1e-3f * L::kDropRatio * 10);
    world.PointerUp(start.x + 40.0f, start.y);
    world.Advance();

    const float widened = OuterRadiusAt(5);
    Drag(start, {-40.0f, 0.0f}, 4);
    EXPECT_NEAR(widened - OuterRadiusAt(5), 4 * L::kDropRatio, 1e-2f * L::kDropRatio * 4);
}

TEST_F(PotteryTouchTest, VerticalDragStretchesOneStepPerMovedFrame) {
    const Vec2 start = rig.ScreenPointOnWall(0.0f, L::kBaseY + 0.1f);
    Drag(start, {0.0f, 30.0f}, 5);
    EXPECT_NEAR(ScaleY(), 1.005f, 1e-6f);
    world.Advance(3);  // the finger rests: no moved phase, no change
    EXPECT_NEAR(ScaleY(), 1.005f, 1e-6f);
    world.PointerMove(start.x, start.y - 30.0f);  // below the start now
    world.Advance();
    EXPECT_NEAR(ScaleY(), 1.004f, 1e-6f);
}

TEST_F(PotteryTouchTest, DragSoundPlaysFromTheFirstMoveUntilTheFingerLifts) {
    const Vec2 start = rig.ScreenPointOnWall(0.05f, L::kBaseY + 0.1f);
    world.PointerDown(start.x, start.y);
    world.Advance();
    EXPECT_FALSE(rig.pottery->DragSoundId().has_value());  // touching, not yet moving
    world.PointerMove(start.x + 20.0f, start.y);
    world.Advance();
    ASSERT_TRUE(rig.pottery->DragSoundId().has_value());  // only the drag sound has a table row
    const int serial = *rig.pottery->DragSoundId();
    world.Advance(5);  // resting keeps it going
    EXPECT_EQ(rig.pottery->DragSoundId(), serial);
    world.PointerUp(start.x + 20.0f, start.y);
    world.Advance();
    EXPECT_FALSE(rig.pottery->DragSoundId().has_value());
    EXPECT_FALSE(rig.pottery->IsSlipping());
    EXPECT_FALSE(rig.pottery->IsTouching());
}

TEST_F(PotteryTouchTest, APressThatHitsNothingLeavesTheVesselIdle) {
    world.PointerDown(5.0f, 5.0f);
    world.Advance();
    world.PointerMove(60.0f, 5.0f);
    world.Advance();
    EXPECT_FALSE(rig.pottery->IsTouching());
    EXPECT_FALSE(rig.pottery->IsSlipping());
    EXPECT_FLOAT_EQ(OuterRadiusAt(5), L::kOuterRadius);
}

TEST_F(PotteryTouchTest, TheWheelTurnsAndTouchesCountOnlyWhileTheStepIsOperable) {
    world.Advance(30);  // half a second at 200 degrees a second
    const Vec3 forward = rig.holder->transform()->forward();
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * engine::kRad2Deg, 100.0f, 0.05f);

    SetStepOperableOverride(false);
    const engine::Quat frozen = rig.holder->transform()->rotation();
    Drag(rig.ScreenPointOnWall(0.05f, L::kBaseY + 0.1f), {40.0f, 0.0f}, 5);
    EXPECT_EQ(rig.holder->transform()->rotation(), frozen);
    EXPECT_FLOAT_EQ(OuterRadiusAt(5), L::kOuterRadius);
}

TEST_F(PotteryTouchTest, NormalsRefreshAtMostEveryQuarterSecondAfterAWallChange) {
    constexpr float dt = 0.125f;  // two frames make exactly a quarter second
    world.Advance(4, dt);         // a pause: the next change is smoothed on the frame it happens
    Drag(rig.ScreenPointOnWall(0.05f, L::kBaseY + 0.1f), {30.0f, 0.0f}, 1, dt);
    EXPECT_FALSE(rig.pottery->NormalsStale());
    std::vector<Vec3> smoothed = rig.pottery->GetMesh()->Normals();
    for (int frame = 1; frame <= 6; ++frame) {
        const Vec2 p =
            rig.ScreenPointOnWall(0.05f, L::kBaseY + 0.1f) + Vec2(30.0f + static_cast<float>(frame % 2), 0.0f);
        world.PointerMove(p.x, p.y);
        world.Advance(1, dt);
        const bool refreshed = frame % 2 == 0;
        EXPECT_EQ(rig.pottery->NormalsStale(), !refreshed) << "frame " << frame;
        EXPECT_EQ(rig.pottery->GetMesh()->Normals() != smoothed, refreshed) << "frame " << frame;
        smoothed = rig.pottery->GetMesh()->Normals();
    }
    world.PointerUp(0.0f, 0.0f);
    world.Advance(1, dt);
    world.Advance(4, dt);  // nothing changed: no refresh
    EXPECT_EQ(rig.pottery->GetMesh()->Normals(), smoothed);
}

}  // namespace
}  // namespace Kilnvale
