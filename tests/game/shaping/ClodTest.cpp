#include <gtest/gtest.h>

#include <limits>

#include "engine/render/MeshFilter.h"
#include "game/shaping/Clod.h"
#include "tests/game/shaping/ShapingFixtures.h"

namespace Kilnvale {
namespace {

using engine::Vec3;

// A lump mesh: vertices along x from x0 to x1 (40 steps), at two depths z0 and z1, height 0.3.
std::shared_ptr<engine::Mesh> LumpMesh(float x0, float x1, float z0, float z1, float y = 0.3f) {
    auto mesh = std::make_shared<engine::Mesh>("lump");
    std::vector<Vec3> v;
    for (int i = 0; i <= 40; ++i) {
        // The last column takes x1 itself, so rounding cannot move the lump's right end. Each
        // column adds two vertices, z0 before z1, which makes 82 in all.
        const float x = i == 40 ? x1 : x0 + (x1 - x0) * static_cast<float>(i) / 40.0f;
        v.push_back({x, y, z0});
        v.push_back({x, y, z1});
    }
    mesh->SetVertices(v);
    return mesh;
}

struct ClodTest : ::testing::Test {
    testing_support::TestWorld world;
    // Built from world, so it must stay declared after it.
    shaping_test::FrameworkStubs stubs{world, {}};

    Clod* MakeClod(std::shared_ptr<engine::Mesh> mesh, std::vector<float> spreads, float scaleX = 1.0f) {
        engine::GameObject* o = world.Create("clod");
        o->SetActive(false);  // fields first, then creation
        o->transform()->SetLocalScale({scaleX, 1.0f, 1.0f});
        o->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
        Clod* clod = o->AddComponent<Clod>();
        clod->flatDistZList = std::move(spreads);
        o->SetActive(true);
        return clod;
    }
    static const std::vector<Vec3>& Vertices(Clod* c) {
        return c->GetComponent<engine::MeshFilter>()->sharedMesh->Vertices();
    }
};

TEST_F(ClodTest, ZCenterIsHalfTheDepthOfABoxThatHoldsTheOrigin) {
    EXPECT_FLOAT_EQ(MakeClod(LumpMesh(-0.2f, 0.2f, 0.0f, 0.4f), {0.01f})->ZCenter(), 0.2f);
    // -0.2 .. 0.2 also gives 0.2: every vertex of that lump spreads backward.
    Clod* centred = MakeClod(LumpMesh(-0.2f, 0.2f, -0.2f, 0.2f), {0.01f});
    EXPECT_FLOAT_EQ(centred->ZCenter(), 0.2f);
    centred->Flat({0.0f, 0.0f, 0.0f});
    int struck = 0;
    for (const Vec3& v : Vertices(centred)) {
        if (std::abs(v.x) > 0.03f) continue;
        ++struck;
        EXPECT_NEAR(std::abs(v.z - (v.z > 0.0f ? 0.19f : -0.21f)), 0.0f, 1e-6f) << "moved back by the spread";
    }
    // Columns stand 0.01 apart, so seven lie nominally within 0.03 of the middle, but the one at
    // -0.03 rounds to just beyond the limit. The other 6 columns with 2 vertices each make 12.
    EXPECT_EQ(struck, 12);
    // A lump away from the origin: the box still reaches back to it.
    Clod* offset = MakeClod(LumpMesh(-0.2f, 0.2f, 0.3f, 0.5f), {0.01f});
    // The box runs from 0 to 0.5, so the result is 0.25, not the 0.1 that half the vertices' own
    // depth would give.
    EXPECT_FLOAT_EQ(offset->ZCenter(), 0.25f);
}

TEST_F(ClodTest, AStrikeOverNineteenFreshAreasGivesSevenPercent) {
    Clod* clod = MakeClod(LumpMesh(-0.2f, 0.2f, 0.0f, 0.4f), {0.01f, 0.02f, 0.03f});
    ASSERT_FLOAT_EQ(clod->AreaWidth(), 0.004f);
    // The hit lies 0.202 from the left end and the zone reaches 0.0375 to each side. With areas
    // 0.004 wide, 0.1645 falls in area 41 and 0.2395 in area 59. That is 19 of 100 * 3 possible
    // strikes, 6.33 percent, rounded up to 7. The 5.0 given for y and z plays no part.
    clod->Flat({0.002f, 5.0f, 5.0f});  // zone 0.1645 .. 0.2395 from the left end: areas 41 .. 59
    EXPECT_EQ(clod->percent, 7);
    EXPECT_EQ(stubs.TakePercents(), std::vector<int>{7});
    const auto& counts = clod->AreaFlatCounts();
    EXPECT_EQ(counts[40], 0);
    EXPECT_EQ(counts[41], 1);
    EXPECT_EQ(counts[59], 1);
    EXPECT_EQ(counts[60], 0);
    clod->Flat({0.002f, 0.0f, 0.0f});
    EXPECT_EQ(clod->percent, 13);  // 38 of 300
}

TEST_F(ClodTest, StrikesAreClippedToTheLumpsEnds) {
    Clod* clod = MakeClod(LumpMesh(-0.2f, 0.2f, 0.0f, 0.4f), {0.01f, 0.02f, 0.03f});
    clod->Flat({-0.21f, 0.0f, 0.0f});  // zone starts left of the lump
    EXPECT_EQ(clod->AreaFlatCounts()[0], 1);
    clod->Flat({0.21f, 0.0f, 0.0f});  // zone ends past the right end
    EXPECT_EQ(clod->AreaFlatCounts()[99], 1);
    EXPECT_EQ(clod->AreaFlatCounts()[90], 0);
}

// The press tool in its absolute mode strikes wherever the finger maps to, which may be nowhere.
TEST_F(ClodTest, AStrikeFarOffTheLumpOrAtNoPlaceChangesNothing) {
    Clod* clod = MakeClod(LumpMesh(-0.2f, 0.2f, 0.0f, 0.4f), {0.01f, 0.02f, 0.03f});
    const std::vector<Vec3> before = Vertices(clod);
    const float inf = std::numeric_limits<float>::infinity();
    for (float x : {std::numeric_limits<float>::quiet_NaN(), inf, -inf, 1e30f, -1e30f,
                    std::numeric_limits<float>::max(), 0.5f, -0.5f}) {
        clod->Flat({x, 0.0f, 0.0f});
        EXPECT_EQ(clod->percent, 0) << x;
    }
    for (int count : clod->AreaFlatCounts()) EXPECT_EQ(count, 0);
    EXPECT_EQ(Vertices(clod), before);
}

TEST_F(ClodTest, TheNthStrikeSpreadsByTheNthValueAndLowersOntoTheFloor) {
    Clod* clod = MakeClod(LumpMesh(-0.2f, 0.2f, 0.05f, 0.35f), {0.01f, 0.02f, 0.03f});
    // Box: z 0 .. 0.35 (zCenter 0.175), widened by 0.06 each way; floor at y 0 + 0.05.
    const auto nearMiddle = [&](float zWanted) {
        for (const Vec3& v : Vertices(clod))
            if (std::abs(v.x) < 1e-4f && std::abs(v.z - zWanted) < 0.2f && (v.z > 0.175f) == (zWanted > 0.175f))
                return v;
        return Vec3(99.0f);
    };
    const float fronts[] = {0.36f, 0.38f, 0.41f}, backs[] = {0.04f, 0.02f, -0.01f}, heights[] = {0.2f, 0.1f, 0.05f};
    for (int strike = 0; strike < 3; ++strike) {
        clod->Flat({0.0f, 0.0f, 0.0f});
        EXPECT_NEAR(nearMiddle(0.35f).z, fronts[strike], 1e-5f) << "strike " << strike + 1;
        EXPECT_NEAR(nearMiddle(0.05f).z, backs[strike], 1e-5f) << "strike " << strike + 1;
        EXPECT_NEAR(nearMiddle(0.35f).y, heights[strike], 1e-5f) << "strike " << strike + 1;
    }
    // Spent areas change nothing more and add nothing to the percent.
    const std::vector<Vec3> spent = Vertices(clod);
    const int before = clod->percent;
    clod->Flat({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Vertices(clod), spent);
    EXPECT_EQ(clod->percent, before);
    EXPECT_EQ(clod->AreaFlatCounts()[50], 4);
}

TEST_F(ClodTest, TheLumpEditsItsOwnCopyOfTheMesh) {
    auto shared = LumpMesh(-0.2f, 0.2f, 0.0f, 0.4f);
    Clod* clod = MakeClod(shared, {0.01f});
    clod->Flat({0.0f, 0.0f, 0.0f});
    EXPECT_NE(Vertices(clod), shared->Vertices());
    EXPECT_FLOAT_EQ(shared->Vertices()[0].y, 0.3f);
}

TEST_F(ClodTest, ScaledLumpsCountAreasInScaledUnits) {
    Clod* clod = MakeClod(LumpMesh(-0.2f, 0.2f, 0.0f, 0.4f), {0.01f}, 2.0f);
    EXPECT_FLOAT_EQ(clod->AreaWidth(), 0.008f);
    // The scaled lump spans -0.4 .. 0.4, so this hit is at its very end and the clipped zone
    // includes area 99.
    clod->Flat({0.4f, 0.0f, 0.0f});  // the right end in scaled units
    EXPECT_EQ(clod->AreaFlatCounts()[99], 1);
    EXPECT_FLOAT_EQ(Vertices(clod).back().y, 0.2f);  // mesh x 0.2 lies at scaled 0.4
}

TEST_F(ClodTest, WithoutSpreadValuesNothingMovesAndThePercentStaysZero) {
    Clod* clod = MakeClod(LumpMesh(-0.2f, 0.2f, 0.0f, 0.4f), {});
    const std::vector<Vec3> before = Vertices(clod);
    clod->Flat({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Vertices(clod), before);
    // The possible total, 100 areas times 0 spreads, is zero here, and the percent must still come
    // out as 0.
    EXPECT_EQ(clod->percent, 0);
}

}  // namespace
}  // namespace Kilnvale
