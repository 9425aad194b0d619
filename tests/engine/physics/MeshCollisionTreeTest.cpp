#include "engine/physics/MeshCollisionTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/mesh/MeshGenerators.h"
#include "engine/physics/RaycastBruteForce.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

std::shared_ptr<Mesh> MakeMesh(std::vector<Vec3> vertices, std::vector<std::int32_t> triangles) {
    auto mesh = std::make_shared<Mesh>("test");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

// A thrown pot in section with straight walls: outside r = 1 from the base to the rim at y = 2,
// inside r = 0.8 down to a floor at y = 0.2.
std::shared_ptr<Mesh> StraightPot(int segments = 32) {
    return MeshGen::Lathe({{0, 0}, {1, 0}, {1, 2}, {0.8f, 2}, {0.8f, 0.2f}, {0, 0.2f}}, segments);
}

// Overlapping triangles of every size and facing, to give the tree something awkward.
std::shared_ptr<Mesh> TriangleSoup(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-1.0f, 1.0f), size(0.02f, 0.6f);
    std::vector<Vec3> vertices;
    std::vector<std::int32_t> triangles;
    for (int i = 0; i < count; ++i) {
        const Vec3 c(pos(rng), pos(rng), pos(rng));
        const float s = size(rng);
        for (int k = 0; k < 3; ++k) {
            triangles.push_back(static_cast<std::int32_t>(vertices.size()));
            vertices.push_back(c + s * Vec3(pos(rng), pos(rng), pos(rng)));
        }
    }
    return MakeMesh(std::move(vertices), std::move(triangles));
}

// Casts random rays (any direction length, sometimes a finite reach) through the mesh's
// surroundings and expects the tree and the brute-force reference to agree on each.
void ExpectMatchesBruteForce(const Mesh& mesh, const MeshCollisionTree& tree, unsigned seed, int rays = 3000) {
    std::mt19937 rng(seed);
    const Bounds b = mesh.GetBounds();
    const Vec3 lo = b.Center() - b.Extents() * 1.5f, hi = b.Center() + b.Extents() * 1.5f;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), sym(-1.0f, 1.0f);
    int hits = 0;
    for (int i = 0; i < rays; ++i) {
        const Vec3 origin = lo + (hi - lo) * Vec3(unit(rng), unit(rng), unit(rng));
        Vec3 dir(sym(rng), sym(rng), sym(rng));
        // Some rays run along an axis, where the box test divides by zero.
        if (i % 7 == 0) dir = Vec3(0.0f, 0.0f, 0.0f), dir[i % 3] = sym(rng) < 0.0f ? -1.0f : 1.0f;
        if (glm::length(dir) < 1e-3f) continue;
        dir *= 0.2f + 4.0f * unit(rng);
        const float maxT = i % 3 == 0 ? unit(rng) * 2.0f : kInf;
        const Ray ray{origin, dir};
        ShapeHit fast, slow;
        const bool fastHit = tree.Raycast(ray, maxT, fast);
        const bool slowHit = RaycastBruteForce(mesh, ray, maxT, slow);
        ASSERT_EQ(fastHit, slowHit) << "ray " << i;
        if (!fastHit) continue;
        ++hits;
        EXPECT_NEAR(fast.t, slow.t, 1e-5f * std::max(1.0f, slow.t)) << "ray " << i;
        EXPECT_LE(fast.t, maxT);
        // Equal distances may come from different triangles; otherwise the same one.
        if (fast.t != slow.t) continue;
        EXPECT_NEAR(glm::distance(fast.point, slow.point), 0.0f, 1e-5f);
        if (fast.triangle == slow.triangle) {
            EXPECT_EQ(fast.normal, slow.normal);
        }
    }
    EXPECT_GT(hits, rays / 10) << "too few hits to mean anything";
}

TEST(MeshCollisionTreeTest, MatchesBruteForceOnRandomRays) {
    const std::shared_ptr<Mesh> meshes[] = {StraightPot(40), MeshGen::Sphere(1.0f, 16, 24), TriangleSoup(600, 7),
                                            MeshGen::Plane(3.0f, 2.0f, 8), MeshGen::Box({1.0f, 0.5f, 2.0f})};
    unsigned seed = 1;
    for (const auto& mesh : meshes) {
        SCOPED_TRACE(mesh->Name());
        const MeshCollisionTree tree(*mesh);
        EXPECT_EQ(tree.TriangleCount(), mesh->TriangleCount());
        ExpectMatchesBruteForce(*mesh, tree, seed++);
    }
}

struct FrontCase {
    const char* what;
    Vec3 origin, direction;
    bool hits;
    Vec3 point, normal;
};

// Only faces turned towards the ray count, so from inside the clay or the hollow the pot is seen
// through its back faces.
TEST(MeshCollisionTreeTest, HitsFrontFacesOnly) {
    const auto pot = StraightPot();
    const MeshCollisionTree tree(*pot);
    const FrontCase cases[] = {
        {"outside wall from outside", {3, 1, 0}, {-1, 0, 0}, true, {1, 1, 0}, {1, 0, 0}},
        {"inside wall from the hollow", {0, 1, 0}, {2, 0, 0}, true, {0.8f, 1, 0}, {-1, 0, 0}},
        {"out of the clay outwards", {0.9f, 1, 0}, {1, 0, 0}, false},
        {"out of the clay inwards: the far inside wall", {0.9f, 1, 0}, {-1, 0, 0}, true, {-0.8f, 1, 0}, {1, 0, 0}},
        {"floor from above", {0, 5, 0}, {0, -1, 0}, true, {0, 0.2f, 0}, {0, 1, 0}},
        {"base from below", {0, -1, 0}, {0, 1, 0}, true, {0, 0, 0}, {0, -1, 0}},
        {"out of the floor upwards", {0, 0.1f, 0}, {0, 1, 0}, false},
        {"out of the hollow through the open top", {0, 1, 0}, {0, 1, 0}, false},
    };
    for (const FrontCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Ray ray{c.origin, c.direction};
        ShapeHit hit, reference;
        ASSERT_EQ(tree.Raycast(ray, kInf, hit), c.hits);
        ASSERT_EQ(RaycastBruteForce(*pot, ray, kInf, reference), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(glm::distance(hit.point, c.point), 0.0f, 1e-5f);
        // The wall is faceted: the ray meets an edge between two faces turned half a segment away.
        EXPECT_GT(glm::dot(hit.normal, c.normal), std::cos(kPi / 32.0f) - 1e-5f);
        EXPECT_LT(glm::dot(hit.normal, c.direction), 0.0f);
    }
}

// Three squares across the z axis: at z = 1 facing +z, at z = 2 and z = 3 facing -z.
std::shared_ptr<Mesh> ThreeSquares() {
    std::vector<Vec3> v;
    std::vector<std::int32_t> t;
    const auto square = [&](float z, bool facingMinusZ) {
        const auto base = static_cast<std::int32_t>(v.size());
        v.insert(v.end(), {{-1, -1, z}, {-1, 1, z}, {1, -1, z}, {1, 1, z}});
        // Up then right: cross(+y, +x) = -z.
        if (facingMinusZ)
            t.insert(t.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        else
            t.insert(t.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    };
    square(1.0f, false);
    square(3.0f, true);
    square(2.0f, true);
    return MakeMesh(std::move(v), std::move(t));
}

TEST(MeshCollisionTreeTest, NearestFrontHitWithinReach) {
    const auto squares = ThreeSquares();
    const MeshCollisionTree tree(*squares);
    struct Case {
        const char* what;
        Vec3 origin, direction;
        float maxT;
        bool hits;
        float t;
        int triangleAtLeast;  // which square: its first triangle index
    } cases[] = {
        {"forwards: skips the back of z = 1, stops at z = 2", {0.3f, 0.2f, 0}, {0, 0, 1}, kInf, true, 2.0f, 4},
        {"direction length scales t", {0.3f, 0.2f, 0}, {0, 0, 4}, kInf, true, 0.5f, 4},
        {"reach short of the first front", {0.3f, 0.2f, 0}, {0, 0, 1}, 1.99f, false},
        {"reach exactly to it", {0.3f, 0.2f, 0}, {0, 0, 1}, 2.0f, true, 2.0f, 4},
        {"backwards: only z = 1 faces that way", {-0.5f, 0.5f, 4}, {0, 0, -1}, kInf, true, 3.0f, 0},
        {"oblique", {0, 0, 0}, {0.25f, 0.25f, 1}, kInf, true, 2.0f, 4},
        {"beside the squares", {1.5f, 0, 0}, {0, 0, 1}, kInf, false},
        {"in the plane of a square", {-3, 0, 2}, {1, 0, 0}, kInf, false},
        {"zero reach", {0, 0, 0}, {0, 0, 1}, 0.0f, false},
        {"negative reach", {0, 0, 0}, {0, 0, 1}, -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ray ray{c.origin, c.direction};
        ShapeHit hit, reference;
        ASSERT_EQ(tree.Raycast(ray, c.maxT, hit), c.hits);
        ASSERT_EQ(RaycastBruteForce(*squares, ray, c.maxT, reference), c.hits);
        if (!c.hits) continue;
        EXPECT_FLOAT_EQ(hit.t, c.t);
        EXPECT_EQ(hit.point, ray.At(hit.t));
        EXPECT_GE(hit.triangle, c.triangleAtLeast / 2 * 2);
        EXPECT_LE(hit.triangle, c.triangleAtLeast / 2 * 2 + 1);
        EXPECT_NEAR(hit.barycentric.x + hit.barycentric.y + hit.barycentric.z, 1.0f, 1e-6f);
        // The barycentric weights rebuild the hit point from the triangle's corners.
        const auto& idx = squares->Triangles();
        const auto corner = [&](int k) {
            return squares->Vertices()[static_cast<std::size_t>(idx[static_cast<std::size_t>(hit.triangle * 3 + k)])];
        };
        const Vec3 rebuilt =
            hit.barycentric.x * corner(0) + hit.barycentric.y * corner(1) + hit.barycentric.z * corner(2);
        EXPECT_NEAR(glm::distance(rebuilt, hit.point), 0.0f, 1e-5f);
    }
}

TEST(MeshCollisionTreeTest, DegenerateAndBrokenTrianglesAreNeverHit) {
    // A sliver with three corners on one line, one with a repeated corner, one with an index past
    // the end and one with a negative index; then one good triangle far off.
    const auto mesh = MakeMesh({{-1, -1, 1}, {0, 0, 1}, {1, 1, 1}, {-1, 1, 1}, {5, 5, 5}, {5, 6, 5}, {6, 5, 5}},
                               {0, 1, 2, 0, 3, 3, 0, 3, 9, -1, 0, 3, 4, 5, 6});
    const MeshCollisionTree tree(*mesh);
    EXPECT_EQ(tree.TriangleCount(), 3u);  // the broken ones are left out altogether
    for (const Vec3& target : {Vec3(0, 0, 1), Vec3(-1, 0, 1), Vec3(-0.5f, 0.5f, 1), Vec3(-0.2f, 0.9f, 1)}) {
        ShapeHit hit;
        const Ray ray{target - Vec3(0, 0, 1), {0, 0, 1}};
        EXPECT_FALSE(tree.Raycast(ray, kInf, hit));
        EXPECT_FALSE(RaycastBruteForce(*mesh, ray, kInf, hit));
    }
    ShapeHit hit;
    EXPECT_TRUE(tree.Raycast({{5.2f, 5.2f, 0}, {0, 0, 1}}, kInf, hit));
    EXPECT_EQ(hit.triangle, 4);
}

TEST(MeshCollisionTreeTest, NonFinitePositionsSpoilOnlyTheirOwnTriangles) {
    const auto plane = MeshGen::Plane(2.0f, 2.0f, 10);
    std::vector<Vec3> v = plane->Vertices();
    std::vector<std::int32_t> t = plane->Triangles();
    const auto base = static_cast<std::int32_t>(v.size());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    v.insert(v.end(), {{nan, 0, 0}, {0, 1, 0}, {1, 1, 0}, {kInf, 0, 0}, {-kInf, 1, 1}});
    t.insert(t.end(), {base, base + 1, base + 2, base + 3, base + 4, base + 2});
    const auto mesh = MakeMesh(v, t);
    MeshCollisionTree tree(*mesh);
    for (int pass = 0; pass < 2; ++pass) {
        for (float x = -0.95f; x < 1.0f; x += 0.1f) {
            ShapeHit hit;
            ASSERT_TRUE(tree.Raycast({{x, 1, 0.33f}, {0, -1, 0}}, kInf, hit)) << x;
            EXPECT_EQ(hit.point.y, 0.0f);
        }
        mesh->SetVertices(v);
        tree.Sync(*mesh);
    }
}

TEST(MeshCollisionTreeTest, EmptyTreesNeverHit) {
    ShapeHit hit;
    EXPECT_FALSE(MeshCollisionTree().Raycast({{0, 0, 0}, {0, 0, 1}}, kInf, hit));
    const Mesh empty;
    MeshCollisionTree tree(empty);
    EXPECT_TRUE(tree.Empty());
    EXPECT_FALSE(tree.Raycast({{0, 0, 0}, {0, 0, 1}}, kInf, hit));
}

// The game's case: a band of the pot pushed outwards in place, then cast at straight away.
class CollisionTreeRefitTest : public ::testing::Test {
protected:
    void SetUp() override {
        pot = StraightPot(40);
        tree.Rebuild(*pot);
    }
    // Scales the radius of every vertex with y inside (lo, hi).
    void ScaleBand(float lo, float hi, float factor) {
        std::vector<Vec3> v = pot->Vertices();
        for (Vec3& p : v)
            if (p.y > lo && p.y < hi) p.x *= factor, p.z *= factor;
        pot->SetVertices(std::move(v));
    }
    float OutsideHitX(float y) {
        ShapeHit hit;
        return tree.Raycast({{3, y, 0}, {-1, 0, 0}}, kInf, hit) ? hit.point.x : -1.0f;
    }

    std::shared_ptr<Mesh> pot;
    MeshCollisionTree tree;
};

TEST_F(CollisionTreeRefitTest, InPlaceEditRefitsAndFindsTheMovedSurface) {
    // Give the wall rings to move: the straight pot only has vertices at its base and rim.
    pot =
        MeshGen::Lathe({{0, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 1.5f}, {1, 2}, {0.8f, 2}, {0.8f, 0.2f}, {0, 0.2f}}, 40);
    tree.Rebuild(*pot);
    EXPECT_NEAR(OutsideHitX(1.0f), 1.0f, 1e-5f);

    ScaleBand(0.9f, 1.1f, 1.4f);  // the ring at y = 1 moves out past the old bounds
    EXPECT_EQ(tree.Sync(*pot), MeshCollisionTree::SyncResult::Refitted);
    EXPECT_NEAR(OutsideHitX(1.0f), 1.4f, 1e-5f);
    EXPECT_NEAR(OutsideHitX(1.25f), 1.2f, 1e-5f);  // halfway up the slope to y = 1.5
    EXPECT_NEAR(OutsideHitX(1.75f), 1.0f, 1e-5f);
    EXPECT_GT(tree.GetBounds().max.x, 1.4f);
    ExpectMatchesBruteForce(*pot, tree, 11, 1500);

    ScaleBand(0.9f, 1.1f, 0.5f);  // and then well inside the old surface
    EXPECT_EQ(tree.Sync(*pot), MeshCollisionTree::SyncResult::Refitted);
    EXPECT_NEAR(OutsideHitX(1.0f), 0.7f, 1e-5f);
    EXPECT_EQ(tree.Sync(*pot), MeshCollisionTree::SyncResult::Unchanged);
    ExpectMatchesBruteForce(*pot, tree, 12, 1500);
}

TEST_F(CollisionTreeRefitTest, ChangedTopologyRebuilds) {
    EXPECT_EQ(tree.Sync(*pot), MeshCollisionTree::SyncResult::Unchanged);

    // Same counts, every triangle turned round: each wall now faces into the clay.
    std::vector<std::int32_t> flipped = pot->Triangles();
    for (std::size_t i = 0; i < flipped.size(); i += 3) std::swap(flipped[i + 1], flipped[i + 2]);
    pot->SetTriangles(flipped);
    EXPECT_EQ(tree.Sync(*pot), MeshCollisionTree::SyncResult::Rebuilt);
    ShapeHit hit;
    ASSERT_TRUE(tree.Raycast({{3, 1, 0}, {-1, 0, 0}}, kInf, hit));
    EXPECT_NEAR(hit.point.x, 0.8f, 1e-5f);  // through the outer wall's back to the inner wall
    ASSERT_TRUE(tree.Raycast({{0, 1, 0}, {1, 0, 0}}, kInf, hit));
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-5f);

    // A different vertex count.
    pot = StraightPot(24);
    EXPECT_EQ(tree.Sync(*pot), MeshCollisionTree::SyncResult::Rebuilt);
    EXPECT_EQ(tree.TriangleCount(), pot->TriangleCount());
    ExpectMatchesBruteForce(*pot, tree, 13, 1000);
}

TEST_F(CollisionTreeRefitTest, ScrambledVerticesRebuildRatherThanRefit) {
    // Same topology, positions shuffled: a refit would keep boxes spanning the whole pot.
    std::vector<Vec3> v = pot->Vertices();
    std::shuffle(v.begin(), v.end(), std::mt19937(3));
    pot->SetVertices(std::move(v));
    EXPECT_EQ(tree.Sync(*pot), MeshCollisionTree::SyncResult::Rebuilt);
    ExpectMatchesBruteForce(*pot, tree, 14, 1000);
}

TEST_F(CollisionTreeRefitTest, RefitWithAnotherVertexCountRebuilds) {
    pot = StraightPot(16);
    tree.Refit(*pot);
    EXPECT_EQ(tree.TriangleCount(), pot->TriangleCount());
    EXPECT_EQ(tree.MeshRevision(), pot->Revision());
    ExpectMatchesBruteForce(*pot, tree, 15, 500);
}

}  // namespace
}  // namespace engine
