/*
 * Runs the game from the menu to the hole step and digs with simulated pointer presses. The
 * fixture brings the game to the point where touches count, then aims each press by projecting a
 * hole's world position through the main camera. One test covers short taps and the pause needed
 * between holes, the other a long press and the end of the step. Both read progress from the holes
 * themselves and from the step's overall percent.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/MenuForm.h"
#include "game/shaping/Pottery.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/Hole.h"
#include "game/teapot/Teapot.h"
#include "tests/game/support/GameWorld.h"

using namespace Kilnvale;

namespace {

// The hole step on the shipped teapot and scene, played with touches on the markers.
class DigHolePlayTest : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    DigHole* dig = nullptr;

    void SetUp() override {
        // Each wait has a time limit and is asserted, because the lines after it use what it
        // waited for.
        ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step && GameEntry::UI->GetUIForm("UI/MenuForm"); }, 5.0f));
        dynamic_cast<MenuForm*>(GameEntry::UI->GetUIForm("UI/MenuForm"))->OnStartButtonClick();
        ASSERT_TRUE(game.AdvanceUntil([] { return static_cast<bool>(GameEntry::Step->teapot); }, 5.0f))
            << "the teapot is shown";
        GameEntry::Step->SwitchStep("StepDeform");
        // The pottery is created during the deform step, before the switch to the hole step.
        GameEntry::Step->GetPottery()->Create();
        GameEntry::Step->SwitchStep("StepHole");
        GameEntry::Step->teapot->SetMainPosition();
        ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step->Opration; }, 4.0f));
        game.AdvanceSeconds(0.5f);  // the camera settles on the teapot
        dig = GameEntry::Step->CurrentStepRoot()->gameObject()->GetComponent<DigHole>();
        ASSERT_NE(dig, nullptr);
        // The tests index holes 0 to 2 and expect percents in thirds, so any other count must stop
        // them here.
        ASSERT_EQ(dig->Holes().size(), 3u);
    }
    // Depends on where the camera is now, so a point taken before it settles would miss the
    // marker.
    engine::Vec2 Screen(Hole* h) {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(h->HolePos());
        return {s.x, s.y};
    }
    void Tap(Hole* h) {
        const engine::Vec2 p = Screen(h);
        game.World().PointerDown(p.x, p.y);
        // A frame between press and release lets the game see the pointer down before it goes up.
        game.Advance();
        game.World().PointerUp(p.x, p.y);
        game.Advance(2);
    }
};

TEST_F(DigHolePlayTest, AReleasedHoleFinishesAtOnceAndARepressWithinAQuarterSecondIsIgnored) {
    Hole* first = dig->Holes()[0];
    Hole* second = dig->Holes()[1];
    Tap(first);
    EXPECT_TRUE(first->isHold);
    EXPECT_FLOAT_EQ(first->GetHolePercent(), 1.0f) << "releasing finishes the hole";
    // 100 / 3 = 33.3 gives 34, and two holes give 66.7, hence 67 below.
    EXPECT_EQ(dig->LastPercent(), 34) << "one hole in three, rounded up";

    Tap(second);  // within 0.25 s of the release
    EXPECT_FALSE(second->isHold);
    game.AdvanceSeconds(0.3f);
    Tap(second);
    EXPECT_TRUE(second->isHold);
    EXPECT_EQ(dig->LastPercent(), 67);
}

TEST_F(DigHolePlayTest, HoldingDigsUntilTheDecalIsFullAndTheStepEndsAtAHundred) {
    Hole* hole = dig->Holes()[2];
    const engine::Vec2 p = Screen(hole);
    game.World().PointerDown(p.x, p.y);
    game.Advance();
    // Below any real percent, so a first reading of 0 still passes the strict comparison.
    float last = -1.0f;
    for (int i = 0; i < 10; ++i) {
        game.Advance();
        EXPECT_GT(hole->GetHolePercent(), last) << "the percent rises while held";
        last = hole->GetHolePercent();
    }
    EXPECT_TRUE(game.AdvanceUntil([&] { return hole->GetHolePercent() >= 1.0f; }, 5.0f));
    game.World().PointerUp(p.x, p.y);
    for (Hole* other : {dig->Holes()[0], dig->Holes()[1]}) {
        // The wait comes before each tap, as the long press and the first tap both end in a
        // release that blocks new presses for a quarter second.
        game.AdvanceSeconds(0.3f);
        Tap(other);
    }
    EXPECT_EQ(dig->LastPercent(), 100);
    EXPECT_FALSE(dig->Running());
}

}  // namespace
