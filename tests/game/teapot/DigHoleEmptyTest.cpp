#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/teapot/DigHole.h"
#include "tests/game/support/GameWorld.h"

using namespace Kilnvale;

namespace {

// A teapot without hole targets: the step counts as done instead of dividing by zero.
TEST(DigHoleEmptyTest, NoHolesReportsAHundredWithAWarning) {
    testing_support::GameWorld game;
    ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step != nullptr; }, 5.0f));
    engine::GameObject* root = game.World().Create("StepHole");
    auto* dig = root->AddComponent<DigHole>();
    engine::LogCapture log;
    dig->Init("hushen");  // no teapot shown: no holes
    EXPECT_TRUE(log.Contains("no hole targets"));
    GameEntry::Step->Opration = true;
    game.Advance();
    EXPECT_EQ(dig->LastPercent(), 100);
    EXPECT_FALSE(dig->Running());
}

}  // namespace
