/*
 * Checks the vessel component without any touch input: building its mesh, smoothing normals across
 * seams, measuring, sharing the mesh with another object and stretching by drags. Each test calls
 * Create() on a vessel parented to a wheel, then reads the mesh back through the component. The
 * normal tests address vertices by index and so depend on the ring layout of the vessel mesh.
 * Stretching lives in the vessel's local scale and not in its vertices, which is why measuring
 * ignores it and cloning has to carry it over.
 */
#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/shaping/Pottery.h"
#include "tests/game/shaping/ShapingFixtures.h"

namespace Kilnvale {
namespace {

using engine::Vec3;

struct PotteryTest : ::testing::Test {
    // Members initialise in declaration order: the world has to exist before the objects created
    // in it, and the wheel before the vessel that is parented to it.
    testing_support::TestWorld world;
    engine::GameObject* wheel = world.Create("zhuanpan");
    engine::GameObject* vessel = world.Create("Pottery", wheel);
    Pottery* pottery = nullptr;

    PotteryTest() {
        // Filter and collider are in place before Pottery is added, since Create() hands its mesh
        // to both.
        vessel->AddComponent<engine::MeshFilter>();
        vessel->AddComponent<engine::MeshCollider>();
        pottery = vessel->AddComponent<Pottery>();
    }
    const std::vector<Vec3>& Normals() const { return pottery->GetMesh()->Normals(); }
    Vec3 NormalAt(int i) const { return Normals()[static_cast<std::size_t>(i)]; }
};

// Compares by component with a small tolerance. The label tells which seam failed, as the callers
// run this over many vertex pairs.
void ExpectSameVector(const Vec3& a, const Vec3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-6f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-6f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-6f) << what;
}

TEST_F(PotteryTest, CreateBuildsTheMeshIntoHolderAndColliderAndResetsTheScale) {
    // Starts from a stretched scale so that the last check can tell a reset from a scale that was
    // never touched.
    vessel->transform()->SetLocalScale({1.0f, 1.1f, 1.0f});
    pottery->Create();
    ASSERT_TRUE(pottery->GetMesh());
    // With 82 vertices per ring and 10 layers, the walls have 2 * 82 * 10 = 1640 vertices and the
    // rim adds 82. The walls use 10 * 4 * 40 = 1600 triangles and the rim another 82.
    EXPECT_EQ(pottery->GetMesh()->VertexCount(), 1722u);
    EXPECT_EQ(pottery->GetMesh()->TriangleCount(), 1682u);
    EXPECT_EQ(pottery->GetSideCount(), 82);
    EXPECT_EQ(vessel->GetComponent<engine::MeshFilter>()->sharedMesh, pottery->GetMesh());
    EXPECT_EQ(vessel->GetComponent<engine::MeshCollider>()->sharedMesh(), pottery->GetMesh());
    EXPECT_EQ(vessel->transform()->localScale(), Vec3(1.0f));
}

TEST_F(PotteryTest, NormalRebuildMergesEverySeam) {
    // A wheel scaled by 2 makes the ground ring's radial normals half the vertex offsets.
    wheel->transform()->SetLocalScale(Vec3(2.0f));
    pottery->Create();
    // A layer holds an outer ring of S vertices followed by an inner ring of S. Within a ring each
    // column is a pair, lower vertex at the even index and upper at the odd one.
    const int S = pottery->GetSideCount(), ring2 = 2 * S, layers = pottery->layer;
    const auto& v = pottery->GetMesh()->Vertices();

    for (int L = 0; L + 1 < layers; ++L)
        for (int j = 1; j < S; j += 2)  // every upper vertex, outer and inner ring
            for (int ring : {0, S}) {
                // The upper vertex of a column coincides with the lower vertex of the same column
                // one layer up. For S = 82, L = 0, ring = 0 and j = 11 the pair is 11 and 164 + 10
                // = 174.
                const int upper = ring2 * L + ring + j, lower = ring2 * (L + 1) + ring + j - 1;
                ExpectSameVector(NormalAt(upper), NormalAt(lower), "seam above layer " + std::to_string(L));
            }
    // Texture seam: first and last column agree in every ring.
    for (int L = 0; L < layers; ++L)
        for (int ring : {0, S})
            ExpectSameVector(NormalAt(ring2 * L + ring), NormalAt(ring2 * L + ring + S - 2), "texture seam");
    // Rim vertices take the merged normal of the wall top they sit on.
    const int rim = ring2 * layers, top = ring2 * (layers - 1);
    // Rim pairs run outer, inner for each column. With S = 82, rim = 1640 and top = 1476, so for k
    // = 7 vertex 1654 matches outer wall top 1491, and 1655 matches inner wall top 1476 + 82 + 15
    // = 1573.
    for (int k = 0; k < S / 2; ++k) {
        ExpectSameVector(NormalAt(rim + 2 * k), NormalAt(top + 2 * k + 1), "outer rim");
        ExpectSameVector(NormalAt(rim + 2 * k + 1), NormalAt(top + S + 2 * k + 1), "inner rim");
    }
    // Ground ring away from the texture seam: radial, unnormalised, outward outside, inward inside.
    const int k = 7;
    ExpectSameVector(NormalAt(2 * k), Vec3(v[2 * k].x, 0.0f, v[2 * k].z) * 0.5f, "outer ground");
    ExpectSameVector(NormalAt(S + 2 * k), -Vec3(v[S + 2 * k].x, 0.0f, v[S + 2 * k].z) * 0.5f, "inner ground");
}

TEST_F(PotteryTest, TopSeamTakesTheTopLayersOwnLowerNormal) {
    pottery->Create();
    const int S = pottery->GetSideCount(), ring2 = 2 * S, last = pottery->layer - 1;
    // Platform normals for the top layer, which the rebuild must keep unmerged at its lower ring.
    pottery->GetMesh()->RecalculateNormals();
    // Copied by value because NormalsReBuild() rewrites the normals. Index 10 within the ring is
    // the lower outer vertex of column 5.
    const Vec3 topLower = pottery->GetMesh()->Normals()[static_cast<std::size_t>(ring2 * last + 10)];
    pottery->NormalsReBuild();
    ExpectSameVector(NormalAt(ring2 * last + 10), topLower, "top layer lower vertex");
    // Index 11 one layer down is the upper vertex at the same spot. It has to take over the top
    // layer's normal as it is, not a blend of the two.
    ExpectSameVector(NormalAt(ring2 * (last - 1) + 11), topLower, "upper vertex below it");
}

TEST_F(PotteryTest, MeshInfoMeasuresBottomMouthAndHeight) {
    float hudi = 0, hukou = 0, hugao = 0;
    // The outputs start at 0, so the fallback figures below must come from the call itself.
    pottery->GetMeshInfo(hudi, hukou, hugao);  // not built yet: no vertices
    EXPECT_FLOAT_EQ(hudi, 10.0f);
    EXPECT_FLOAT_EQ(hukou, 12.0f);
    EXPECT_FLOAT_EQ(hugao, 2.0f);

    pottery->OuterRadius = 1.3f;
    pottery->Create();
    vessel->transform()->SetLocalScale({1.0f, 1.2f, 1.0f});  // the vertical stretch is not measured
    pottery->GetMeshInfo(hudi, hukou, hugao);
    // The wall is straight, so bottom and mouth both measure the outer radius. The height stays at
    // 2.0, ten layers of 0.2, although the vessel is scaled by 1.2.
    EXPECT_NEAR(hudi, 1.3f, 1e-6f);
    EXPECT_NEAR(hukou, 1.3f, 1e-6f);
    EXPECT_FLOAT_EQ(hugao, 2.0f);
}

TEST_F(PotteryTest, CloneMeshSharesTheMeshObjectAndCarriesTheStretch) {
    pottery->Create();
    vessel->transform()->SetLocalScale({1.0f, 1.15f, 1.0f});
    engine::GameObject* body = world.Create("hushen");
    auto* bodyFilter = body->AddComponent<engine::MeshFilter>();
    auto* bodyCollider = body->AddComponent<engine::MeshCollider>();
    body->transform()->SetLocalScale({2.0f, 2.0f, 3.0f});
    pottery->CloneMesh(body);

    EXPECT_EQ(bodyFilter->sharedMesh.get(), pottery->GetMesh().get());
    EXPECT_EQ(bodyCollider->sharedMesh().get(), pottery->GetMesh().get());
    const Vec3 s = body->transform()->localScale();
    // The stretch multiplies the height the body already had, 2.0 * 1.15 = 2.3, and leaves its
    // other two axes as they were.
    EXPECT_FLOAT_EQ(s.x, 2.0f);
    EXPECT_FLOAT_EQ(s.y, 2.3f);
    EXPECT_FLOAT_EQ(s.z, 3.0f);
    // One mesh: an edit through the vessel shows on the body.
    std::vector<Vec3> edited = pottery->GetMesh()->Vertices();
    edited[0].x = 5.0f;
    pottery->GetMesh()->SetVertices(edited);
    EXPECT_FLOAT_EQ(bodyFilter->sharedMesh->Vertices()[0].x, 5.0f);
}

TEST_F(PotteryTest, VerticalDragsStepTheScaleAndStopExactlyAtTheLimits) {
    pottery->Create();
    pottery->handleSlip(Constant::Direct::Up);
    EXPECT_FLOAT_EQ(vessel->transform()->localScale().y, 1.001f);
    // Each call moves the scale by 0.001, so 300 more would reach 1.301 without a limit. The exact
    // comparison demands the limit itself, not a value one rounding error beside it.
    for (int i = 0; i < 300; ++i) pottery->handleSlip(Constant::Direct::Up);
    EXPECT_EQ(vessel->transform()->localScale().y, 1.2f);
    // From 1.2, 500 steps down would end at 0.7, so this run is long enough to meet the lower
    // limit as well.
    for (int i = 0; i < 500; ++i) pottery->handleSlip(Constant::Direct::Down);
    EXPECT_EQ(vessel->transform()->localScale().y, 0.8f);
    EXPECT_EQ(vessel->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(pottery->NormalsStale());  // a stretch leaves the normals alone
}

}  // namespace
}  // namespace Kilnvale
