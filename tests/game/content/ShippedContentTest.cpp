// The shipped content passes the whole content check, the game's own checks included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameContentChecks.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;

TEST(ShippedContent, PassesTheContentCheck) {
    testing_support::TestWorld world;
    // The shipped content names component types of every layer, so this one check needs them all.
    Kilnvale::RegisterGameTypes(TypeRegistry::Instance());
    Kilnvale::AddGameContentChecks();
    ContentLibrary library;
    const auto errors = CheckContent(library);
    EXPECT_TRUE(errors.empty()) << JoinErrors(errors);
    EXPECT_THAT(library.List(ContentKind::Scene), ::testing::Contains("Sample"));
}

}  // namespace
