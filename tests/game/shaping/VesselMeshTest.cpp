/*
 * Checks the generated vessel geometry as plain data, with no scene or component involved.
 * BuildVesselMesh turns a VesselShape into vertices, texture coordinates and triangles, and the
 * tests pin its column count, its index layout and the direction its faces point. Code that
 * addresses vertices by index relies on that layout: per layer an outer then an inner ring, and
 * the rim pairs at the end.
 */
#include <gtest/gtest.h>

#include "game/shaping/VesselMesh.h"

namespace Kilnvale {
namespace {

TEST(VesselMesh, ColumnCountFollowsTheSinglePrecisionRunningSum) {
    // With a double-precision angle 40 would give 42 and 30 would give 31.
    const struct { int details, columns; } cases[] = {{30, 32}, {40, 41}, {50, 51}, {60, 62}};
    for (const auto& c : cases) {
        EXPECT_EQ(VesselColumnCount(c.details), c.columns) << "details " << c.details;
        VesselShape shape;
        shape.details = c.details;
        const VesselMeshData m = BuildVesselMesh(shape);
        EXPECT_EQ(m.columns, c.columns);
        EXPECT_EQ(m.sideCount, 2 * c.columns);
        // Two rings per layer plus one ring's worth for the rim. For 40 details that is 2 * 82 *
        // 10 + 82 = 1722.
        EXPECT_EQ(m.vertices.size(), static_cast<std::size_t>(2 * m.sideCount * shape.layer + m.sideCount));
    }
    // Zero details must produce an empty mesh, with no angle step derived from a division by zero.
    EXPECT_EQ(VesselColumnCount(0), 0);
    EXPECT_TRUE(BuildVesselMesh(VesselShape{.details = 0}).vertices.empty());
}

TEST(VesselMesh, DefaultsGiveTheDocumentedLayout) {
    const VesselMeshData m = BuildVesselMesh(VesselShape{});
    ASSERT_EQ(m.vertices.size(), 1722u);
    ASSERT_EQ(m.triangles.size(), 1682u * 3u);
    ASSERT_EQ(m.uvs.size(), m.vertices.size());
    const int S = m.sideCount;  // 82
    EXPECT_EQ(S, 82);

    // Layer 3, column 5: outer lower and upper, inner lower and upper; the rim's pair.
    const float a5 = m.uvs[static_cast<std::size_t>(2 * S * 3 + 10)].x * 6.2831855f;
    const auto at = [&](int i) { return m.vertices[static_cast<std::size_t>(i)]; };
    // Index 2 * 82 * 3 + 10 = 502. The angle is recovered from u, and x follows its sine, so
    // column 0 lies on the +z axis.
    EXPECT_NEAR(at(2 * S * 3 + 10).x, std::sin(a5), 1e-5f);
    EXPECT_FLOAT_EQ(at(2 * S * 3 + 10).y, 0.6f);
    EXPECT_FLOAT_EQ(at(2 * S * 3 + 11).y, 0.8f);
    // Adding S moves from the outer to the inner ring, whose radius is 0.8 against 1.0 outside.
    EXPECT_NEAR(glm::length(engine::Vec2(at(2 * S * 3 + S + 10).x, at(2 * S * 3 + S + 10).z)), 0.8f, 1e-6f);
    EXPECT_NEAR(glm::length(engine::Vec2(at(2 * S * 10 + 11).x, at(2 * S * 10 + 11).z)), 0.8f, 1e-6f);
    EXPECT_FLOAT_EQ(at(2 * S * 10 + 11).y, 2.0f);

    // v by layer, rim 0 outside and 1 inside; u runs past 1 by the accumulated angle's rounding.
    EXPECT_FLOAT_EQ(m.uvs[static_cast<std::size_t>(2 * S * 3 + 11)].y, 0.4f);
    EXPECT_FLOAT_EQ(m.uvs[static_cast<std::size_t>(2 * S * 10 + 1)].y, 1.0f);
    EXPECT_FLOAT_EQ(m.uvs[static_cast<std::size_t>(S - 1)].x, 1.0000003f);
    // Needed beside the line above, because EXPECT_FLOAT_EQ accepts a difference of 4 units in the
    // last place and would let a plain 1.0 through.
    EXPECT_GT(m.uvs[static_cast<std::size_t>(S - 1)].x, 1.0f);
}

TEST(VesselMesh, FacesPointOutOfTheWallInToTheHollowAndUpOnTheRim) {
    const VesselMeshData m = BuildVesselMesh(VesselShape{});
    // Ten layers, four triangles per gap between columns and 40 gaps make 1600. Wall triangles
    // come first in the list and the rim's follow.
    const int wallTriangles = 10 * 4 * (m.columns - 1);
    int outward = 0, inward = 0, up = 0, degenerate = 0;
    const int triangleCount = static_cast<int>(m.triangles.size() / 3);
    for (int t = 0; t < triangleCount; ++t) {
        const auto v = [&](int k) {
            return m.vertices[static_cast<std::size_t>(m.triangles[static_cast<std::size_t>(3 * t + k)])];
        };
        const engine::Vec3 n = glm::cross(v(1) - v(0), v(2) - v(0));
        const engine::Vec3 c = (v(0) + v(1) + v(2)) / 3.0f;
        // The cross product's length is twice the triangle's area. Slivers are set aside first,
        // since the direction of a near-zero normal is rounding noise.
        if (glm::length(n) < 1e-5f) {
            ++degenerate;
            continue;
        }
        // Projects the normal on the horizontal direction from the axis to the triangle's centre:
        // positive points away from the axis, negative into the hollow.
        const float radial = glm::dot(n, engine::Vec3(c.x, 0.0f, c.z));
        if (t < wallTriangles) {
            (radial > 0.0f ? outward : inward) += 1;
            // Per column: two outer triangles, then two inner ones.
            EXPECT_EQ(radial > 0.0f, (t % 4) < 2) << "triangle " << t;
        } else {
            up += n.y > 0.0f ? 1 : 0;
        }
    }
    EXPECT_EQ(outward, wallTriangles / 2);
    EXPECT_EQ(inward, wallTriangles / 2);
    EXPECT_EQ(degenerate, 2);  // the two closing rim triangles join coinciding columns
    // 1682 - 1600 - 2 leaves 80 rim triangles, and every one of them has to face up.
    EXPECT_EQ(up, triangleCount - wallTriangles - 2);
}

}  // namespace
}  // namespace Kilnvale
