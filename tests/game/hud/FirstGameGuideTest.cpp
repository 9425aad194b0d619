// The first game's hand: it shows a newcomer where to touch, goes once that was done, and a later
// game, reading the kept settings, shows it no more.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Transform.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/GuideHand.h"
#include "game/hud/ScreenPoint.h"
#include "game/shaping/Clod.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace Kilnvale {
namespace {

using testing_support::GameWorld;

// One started game on a given settings file, advanced until the first step accepts input. Two of
// these built on the same path, one after the other, act as two sessions of one player. The
// constructor uses EXPECT because gtest's ASSERT macros return from the function and cannot be
// used in a constructor.
struct Flattening {
    std::unique_ptr<GameWorld> game;
    Clod* clod = nullptr;

    explicit Flattening(const std::string& settings) : game(std::make_unique<GameWorld>(true, nullptr, settings)) {
        EXPECT_TRUE(game->StartGame());
        EXPECT_TRUE(game->AdvanceUntil([] { return GameEntry::Step->Opration; }, 5.0f));
        game->Advance(2);
        clod = GameEntry::Step->CurrentStepRoot()->Find("Objects/clod")->GetComponent<Clod>();
    }
    bool HandOn(const std::string& action) const {
        GuideHand* guide = GuideHand::GetInstance();
        // The hand counts as on only when it exists, shows this very action and is visible; a
        // missing guide gives false, not a crash.
        return guide && guide->Showing() == action && guide->Visible();
    }
};

TEST(FirstGameGuide, AFirstGameShowsWhereToHoldUntilThePlayerDidItAndASecondGameDoesNot) {
    testing_support::TempFolder folder;
    const std::string settings = folder.File("settings.json");
    {
        // The inner scope destroys the first game before the second is built, so the second can
        // learn that the hold was done only from the settings file.
        Flattening first(settings);
        ASSERT_NE(first.clod, nullptr);
        EXPECT_TRUE(first.HandOn("Flat")) << "a newcomer sees no hand on the clay";
        // The hand points at the clay: holding right there strikes it.
        engine::Vec2 at;
        // A point slightly off the clay's local origin is turned into world and then screen
        // coordinates, because the pointer works in screen space.
        ASSERT_TRUE(ScreenPoint::OfWorld(first.clod->transform()->TransformPoint({0.0f, 0.1f, 0.1f}), at));
        first.game->World().PointerDown(at.x, at.y);
        ASSERT_TRUE(first.game->AdvanceUntil([&] { return first.clod->percent > 0; }, 2.0f))
            << "holding where the hand shows did nothing";
        EXPECT_FALSE(first.HandOn("Flat")) << "the hand stays once the player has done it";
        first.game->World().PointerUp(at.x, at.y);
        first.game->Advance();
    }
    Flattening second(settings);
    EXPECT_FALSE(GuideHand::Needed("Flat"));
    EXPECT_FALSE(second.HandOn("Flat")) << "a second game shows the hand again";
    // Needed is answered per action: holding the clay settles "Flat" and leaves "Deform" open.
    EXPECT_TRUE(GuideHand::Needed("Deform")) << "what was not done yet is still to be shown";
}

}  // namespace
}  // namespace Kilnvale
