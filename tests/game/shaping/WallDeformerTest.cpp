#include <gtest/gtest.h>

#include <cmath>

#include "game/shaping/VesselMesh.h"
#include "game/shaping/VesselNormals.h"
#include "game/shaping/WallDeformer.h"

namespace Kilnvale {
namespace {

using engine::Vec3;

// The default vessel (radius 1 outside, 0.8 inside, layers 0.2 high) at world scale 1.
struct WallDeformerTest : ::testing::Test {
    VesselMeshData mesh = BuildVesselMesh(VesselShape{});
    engine::Mat4 toWorld{1.0f};
    WallDeformSettings settings;

    WallDeformerTest() {
        settings.touchWorldY = 1.0f;
        settings.bandHalfHeight = 1.0f;
        settings.dropRatio = 0.01f;
        settings.sideCount = mesh.sideCount;
        settings.layer = 10;
        settings.outerMax = 2.0f;
        settings.outerMin = 0.5f;
        settings.thickness = 0.2f;
    }
    int Deform(bool bigger, int frames = 1) {
        settings.bigger = bigger;
        int moved = 0;
        for (int i = 0; i < frames; ++i)
            moved = DeformWalls(mesh.vertices, settings, toWorld, VesselRadialMap(toWorld, engine::Quat(1, 0, 0, 0)));
        return moved;
    }
    float Radius(int i) const {
        const Vec3& p = mesh.vertices[static_cast<std::size_t>(i)];
        return std::sqrt(p.x * p.x + p.z * p.z);
    }
    // Outer and inner vertex of column 3 at ring height `row` (0 .. 10), lower ring of a layer.
    int Outer(int row) const { return row < 10 ? 2 * mesh.sideCount * row + 6 : 2 * mesh.sideCount * 10 + 6; }
    int Inner(int row) const {
        return row < 10 ? 2 * mesh.sideCount * row + mesh.sideCount + 6 : 2 * mesh.sideCount * 10 + 7;
    }
};

TEST_F(WallDeformerTest, FalloffIsACosineOverHalfABand) {
    Deform(true);
    // Touch at y 1.0 (row 5); row 7 is 0.4 away, row 0 and the rim (row 10) a full 1.0.
    EXPECT_NEAR(Radius(Outer(5)), 1.01f, 1e-6f);
    EXPECT_NEAR(Radius(Inner(5)), 0.81f, 1e-6f);
    EXPECT_NEAR(Radius(Outer(7)), 1.0f + 0.01f * std::cos(0.4f * engine::kPi * 0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(Radius(Outer(0)), 1.0f);
    EXPECT_FLOAT_EQ(Radius(Outer(10)), 1.0f);

    // Half a band above the touch: 0.01 cos(pi/4), about 0.007.
    settings.touchWorldY = 0.5f;
    mesh = BuildVesselMesh(VesselShape{});
    Deform(true);
    EXPECT_NEAR(Radius(Outer(5)) - 1.0f, 0.01f * std::cos(engine::kPi / 4.0f), 1e-6f);
    EXPECT_NEAR(Radius(Outer(0)) - 1.0f, 0.01f * std::cos(engine::kPi / 4.0f), 1e-6f);
    EXPECT_FLOAT_EQ(Radius(Outer(8)), 1.0f);  // 1.1 away
}

TEST_F(WallDeformerTest, TheBandIsMeasuredInWorldHeight) {
    // The vessel raised by 0.4 in the world: the touch at world 1.0 now meets mesh row 3.
    toWorld = glm::translate(engine::Mat4(1.0f), Vec3(3.0f, 0.4f, 0.0f));
    Deform(true);
    EXPECT_NEAR(Radius(Outer(3)), 1.01f, 1e-6f);
    EXPECT_LT(Radius(Outer(5)), 1.01f - 1e-4f);
}

TEST_F(WallDeformerTest, EachWallStopsAtItsOwnLimits) {
    Deform(true, 200);
    EXPECT_NEAR(Radius(Outer(5)), 2.0f, 1e-5f);
    EXPECT_NEAR(Radius(Inner(5)), 1.8f, 1e-5f);
    EXPECT_NEAR(Radius(Outer(3)), 2.0f, 1e-5f);
    EXPECT_NEAR(Radius(Outer(10)), 1.0f, 1e-6f);  // the rim lies at the band's edge

    Deform(false, 400);
    EXPECT_NEAR(Radius(Outer(5)), 0.5f, 1e-5f);
    EXPECT_NEAR(Radius(Inner(5)), 0.3f, 1e-5f);
}

TEST_F(WallDeformerTest, AVertexBeyondItsLimitSnapsBackOntoIt) {
    const int out = Outer(5), in = Inner(5);
    mesh.vertices[static_cast<std::size_t>(out)] *= Vec3(2.3f, 1.0f, 2.3f);  // radius 2.3, over 2.0
    Deform(true);
    EXPECT_NEAR(Radius(out), 2.0f, 1e-5f);

    mesh.vertices[static_cast<std::size_t>(in)] *= Vec3(0.25f, 1.0f, 0.25f);  // radius 0.2, under 0.3
    Deform(false);
    EXPECT_NEAR(Radius(in), 0.3f, 1e-5f);
}

TEST_F(WallDeformerTest, RimVerticesFollowTheirEdgesLimits) {
    settings.touchWorldY = 2.0f;  // at the rim
    Deform(true, 200);
    const int rimOuter = 2 * mesh.sideCount * 10 + 10, rimInner = rimOuter + 1;
    EXPECT_NEAR(Radius(rimOuter), 2.0f, 1e-5f);
    EXPECT_NEAR(Radius(rimInner), 1.8f, 1e-5f);
}

}  // namespace
}  // namespace Kilnvale
