/*
 * Plays a real game up to its first step, then checks how the step manager takes step events,
 * level numbers and result bands. SetUp clicks start in the menu and stops as soon as the state
 * reads FlatState, while the intro still runs, so a test that needs Opration has to wait for it.
 * The level and band tests set the manager's fields and call its methods directly, without
 * advancing a frame.
 */
#include <gtest/gtest.h>

#include "framework/runtime/UIComponent.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/MenuForm.h"
#include "tests/game/support/GameWorld.h"

using namespace Kilnvale;
using testing_support::GameWorld;

namespace {

class StepManagerTest : public ::testing::Test {
protected:
    GameWorld game;
    StepManager* step = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step && GameEntry::UI->GetUIForm("UI/MenuForm"); }, 5.0f));
        dynamic_cast<MenuForm*>(GameEntry::UI->GetUIForm("UI/MenuForm"))->OnStartButtonClick();
        ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentGameState() == "FlatState"; }, 5.0f));
        step = GameEntry::Step;
    }
};

TEST_F(StepManagerTest, EventsDuringTheIntroSetTheDoneFlagButNotThePercent) {
    ASSERT_FALSE(step->Opration) << "the flattening intro takes 1.8 s";
    game.FireStep(40, true);
    game.Advance();
    EXPECT_TRUE(step->canNextStep);
    EXPECT_EQ(step->percent, 0);
    ASSERT_TRUE(game.AdvanceUntil([&] { return step->Opration; }, 3.0f));
    // Now that Opration is set, the same 40 is taken over. Leaving out the done argument also
    // clears the canNextStep left by the first event, as an event overwrites that flag as well.
    game.FireStep(40);
    game.Advance();
    EXPECT_EQ(step->percent, 40);
    EXPECT_FALSE(step->canNextStep);
    game.FireStep(40, false, true);
    game.Advance();
    EXPECT_EQ(step->percent, 40) << "an equal percent changes only the flags";
    EXPECT_TRUE(step->gameOver);
}

TEST_F(StepManagerTest, ALevelPastTheListUsesTheFirstLevelButKeepsItsNumber) {
    step->SetLevel(0);
    const LevelConfig* first = step->levelConfig;
    step->SetLevel(5);
    EXPECT_EQ(step->level, 5);
    // Comparing addresses proves that the very same config object is used, not an equal one.
    EXPECT_EQ(step->levelConfig, first);
}

TEST_F(StepManagerTest, TheWheelPercentAtTheStepsEndChoosesTheBand) {
    step->SwitchStep("StepDeform");
    step->percent = 97;
    step->onStepEnd();
    ASSERT_NE(step->levelResultConfig, nullptr);
    EXPECT_EQ(step->levelResultConfig->result, TeapotResult::ChuanQi);
    step->SwitchStep("StepHole");
    // The band chosen at 97 has to outlive this call although percent is now 5.
    step->percent = 5;
    step->onStepEnd();
    EXPECT_EQ(step->levelResultConfig->result, TeapotResult::ChuanQi) << "only the wheel step picks the band";
    step->SetFailedResult();
    EXPECT_EQ(step->levelResultConfig->result, TeapotResult::FeiPin);
    EXPECT_EQ(step->levelResultConfig->percentStart, -1.0f) << "the kiln-spoiled band";
}

}  // namespace
