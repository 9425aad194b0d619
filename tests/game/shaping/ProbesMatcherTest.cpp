/*
 * Scores probe sets against simple walls. Left probes cast rays towards -x and right probes
 * towards +x, a hit within `diff` counts as a match, and UpdatePercent() turns the matched share
 * into a whole percentage that it both stores and sends as an event. Tests swap the matcher's
 * public `data` for small sets whose score can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "game/shaping/ProbesMatcher.h"
#include "tests/game/shaping/ShapingFixtures.h"

namespace Kilnvale {
namespace {

using engine::Vec3;

// A wall facing +x at x = `x`, spanning z in [z0, z1] and y in [-1, 1], hit by rays going -x.
engine::GameObject* AddWall(testing_support::TestWorld& world, float x, float z0, float z1) {
    auto mesh = std::make_shared<engine::Mesh>("wall");
    mesh->SetVertices({{x, -1.0f, z0}, {x, 1.0f, z0}, {x, 1.0f, z1}, {x, -1.0f, z1}});
    // This order puts the cross product of the first two edges along +x, so the wall's front meets
    // rays going -x.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    engine::GameObject* wall = world.Create("wall");
    wall->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    return wall;
}

struct ProbesMatcherTest : ::testing::Test {
    testing_support::TestWorld world;
    shaping_test::FrameworkStubs stubs{world, {}};
    ProbesMatcher* matcher = world.Create("Pottery")->AddComponent<ProbesMatcher>();

    // 31 left probes at x 0, z 0, 0.01, ..., 0.30; their rays run towards -x.
    void UseLeftColumn() {
        matcher->data = ProbeData("column");
        for (int i = 0; i < 31; ++i) matcher->data.leftProbes.push_back({0.0f, 0.0f, 0.01f * static_cast<float>(i)});
    }
};

TEST_F(ProbesMatcherTest, LoadsTheBuiltInSetAtCreation) {
    EXPECT_EQ(matcher->data.name, "test");
    EXPECT_EQ(matcher->data.leftProbes.size(), 11u);
    EXPECT_EQ(matcher->data.rightProbes.size(), 20u);
}

TEST_F(ProbesMatcherTest, PercentIsTheMatchedShareRoundedUp) {
    UseLeftColumn();
    // Fractions go up, not to the nearest: 1 of 31 is 3.2 percent and gives 4, while 30 of 31 is
    // 96.8 and gives 97.
    const struct { int covered, percent; } cases[] = {{0, 0}, {1, 4}, {30, 97}, {31, 100}};
    // The wall's edges fall midway between probes. For one covered probe it spans z -0.005 to
    // 0.005, which takes in z = 0 and stays clear of the next probe at 0.01.
    for (const auto& c : cases) {
        // A wall 0.02 out, covering the first `covered` probes.
        engine::GameObject* wall =
            c.covered ? AddWall(world, -0.02f, -0.005f, 0.01f * static_cast<float>(c.covered) - 0.005f) : nullptr;
        matcher->UpdatePercent();
        EXPECT_EQ(matcher->LastPercent(), c.percent) << c.covered << " covered";
        // Taking the percents empties the record, so this also proves that each update sends
        // exactly one event.
        EXPECT_EQ(stubs.TakePercents(), std::vector<int>{c.percent});
        // Removed at once, so that the next case's rays cannot hit this wall.
        if (wall) world.Engine().DestroyImmediate(wall);
    }
}

TEST_F(ProbesMatcherTest, RightProbesLookTowardsPlusX) {
    matcher->data = ProbeData("right");
    matcher->data.rightProbes.push_back({0.0f, 0.0f, 0.0f});
    AddWall(world, -0.02f, -0.5f, 0.5f);  // behind the probe: not seen
    matcher->UpdatePercent();
    EXPECT_EQ(matcher->LastPercent(), 0);
    // Facing -x, just to the right.
    auto mesh = std::make_shared<engine::Mesh>("wall");
    // The vertices run the other way round than in AddWall, which turns the front to -x to meet a
    // ray going +x.
    mesh->SetVertices({{0.02f, -1.0f, -0.5f}, {0.02f, -1.0f, 0.5f}, {0.02f, 1.0f, 0.5f}, {0.02f, 1.0f, -0.5f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    world.Create("right wall")->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    matcher->UpdatePercent();
    EXPECT_EQ(matcher->LastPercent(), 100);
}

TEST_F(ProbesMatcherTest, AHitExactlyDiffAwayCountsAndOneFartherDoesNot) {
    // 0.5 has an exact binary form, so the hit distance can equal `diff` without rounding getting
    // in the way.
    matcher->diff = 0.5f;
    matcher->data = ProbeData("edge");
    matcher->data.leftProbes.push_back({0.0f, 0.0f, 0.0f});
    engine::GameObject* wall = AddWall(world, -0.5f, -1.0f, 1.0f);
    matcher->UpdatePercent();
    EXPECT_EQ(matcher->LastPercent(), 100);
    world.Engine().DestroyImmediate(wall);
    // nextafter gives the neighbouring float, the smallest possible step beyond the limit.
    AddWall(world, std::nextafter(-0.5f, -1.0f), -1.0f, 1.0f);
    matcher->UpdatePercent();
    EXPECT_EQ(matcher->LastPercent(), 0);
}

TEST_F(ProbesMatcherTest, AnEmptySetScoresZero) {
    matcher->data = ProbeData("empty");
    matcher->UpdatePercent();
    EXPECT_EQ(matcher->LastPercent(), 0);
    // A count of zero must give 0 and not a division by zero.
    EXPECT_EQ(ProbesMatcher::PercentOf(0.0f, 0), 0);
    EXPECT_EQ(ProbesMatcher::PercentOf(3.0f, 5), 61);  // 3/5*100 is 60.0000038 in single precision
}

}  // namespace
}  // namespace Kilnvale
