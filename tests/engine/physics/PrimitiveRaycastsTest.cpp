/*
 * Checks ray casts and containment tests for boxes, spheres and capsules, both against hand-worked
 * answers and against each other. Each shape is a constant pairing a cast with a containment test
 * over the same dimensions, and the tests reach the engine functions through those pairs. One
 * table feeds rays with known distance, point and normal to the cast, and another feeds points on
 * and around the surface to the containment test. The last suite fires seeded random rays and
 * finds the entry by stepping along each one with the containment test, then requires the cast to
 * agree.
 */
#include "engine/physics/PrimitiveRaycasts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace engine {
namespace {

// As maxT this puts no limit on the cast, so a miss in such a case comes from the geometry alone.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

using CastFn = std::function<bool(const Ray&, float, ShapeHit&)>;
using ContainsFn = std::function<bool(const Vec3&)>;

// The same dimensions are written twice for each shape, once in each lambda. Change both together:
// the random ray test treats `contains` as the truth for `cast` and fails if they describe
// different solids.
struct Shape {
    const char* name;
    CastFn cast;
    ContainsFn contains;
    Vec3 middle;  // random rays start within `spread` of here
    // Also sets how far the random test marches, 4 * spread, so it must be large enough to put
    // some origins outside the shape and small enough that some fall inside.
    float spread;
};

const Shape kBox{"Box",
                 [](const Ray& r, float maxT, ShapeHit& h) {
                     // The second vector is the full size, not half of it: centre (1, 2, 3) with
                     // size (2, 4, 6) spans (0, 0, 0) to (2, 4, 6).
                     return RaycastBox({1, 2, 3}, {2, 4, 6}, r, maxT, h);
                 },
                 [](const Vec3& p) {
                     return PointInBox({1, 2, 3}, {2, 4, 6}, p);
                 },
                 {1, 2, 3},
                 5.0f};
const Shape kSphere{"Sphere",
                    [](const Ray& r, float maxT, ShapeHit& h) {
                        return RaycastSphere({0, 1, 0}, 0.5f, r, maxT, h);
                    },
                    [](const Vec3& p) {
                        return PointInSphere({0, 1, 0}, 0.5f, p);
                    },
                    {0, 1, 0},
                    1.0f};
const Shape kCapsuleY{"CapsuleY",
                      [](const Ray& r, float maxT, ShapeHit& h) {
                          // The height 3 includes both round ends. With radius 0.5 the tips are at
                          // y = -1.5 and 1.5, and the straight part runs from y = -1 to 1. The 1
                          // after the height picks the y axis; 0 is x and 2 is z.
                          return RaycastCapsule({0, 0, 0}, 0.5f, 3.0f, 1, r, maxT, h);
                      },
                      [](const Vec3& p) {
                          return PointInCapsule({0, 0, 0}, 0.5f, 3.0f, 1, p);
                      },
                      {0, 0, 0},
                      2.0f};
const Shape kCapsuleX{"CapsuleX",
                      [](const Ray& r, float maxT, ShapeHit& h) {
                          // Centred at x = 1, so the tips are at x = -0.5 and 2.5.
                          return RaycastCapsule({1, 0, 0}, 0.5f, 3.0f, 0, r, maxT, h);
                      },
                      [](const Vec3& p) {
                          return PointInCapsule({1, 0, 0}, 0.5f, 3.0f, 0, p);
                      },
                      {1, 0, 0},
                      2.0f};
const Shape kCapsuleZ{"CapsuleZ",
                      [](const Ray& r, float maxT, ShapeHit& h) {
                          return RaycastCapsule({0, 0, 0}, 0.5f, 3.0f, 2, r, maxT, h);
                      },
                      [](const Vec3& p) {
                          return PointInCapsule({0, 0, 0}, 0.5f, 3.0f, 2, p);
                      },
                      {0, 0, 0},
                      2.0f};
// Shorter than its diameter: just a sphere.
const Shape kStubCapsule{"StubCapsule",
                         [](const Ray& r, float maxT, ShapeHit& h) {
                             return RaycastCapsule({0, 0, 0}, 0.5f, 0.4f, 1, r, maxT, h);
                         },
                         [](const Vec3& p) {
                             return PointInCapsule({0, 0, 0}, 0.5f, 0.4f, 1, p);
                         },
                         {0, 0, 0},
                         1.0f};

// `t` counts multiples of `direction`, which need not be unit length: from x = -5 with direction
// (2, 0, 0), the face at x = 0 is 5 units away and t is 2.5. Cases that expect a miss leave out
// `t`, `point` and `normal`, as nothing reads them.
struct CastCase {
    const char* what;
    const Shape* shape;
    Vec3 origin, direction;
    float maxT;
    bool hits;
    float t;
    Vec3 point, normal;
    // The far away sphere needs a looser value: near 1e4 neighbouring floats are about 0.001
    // apart, so its t cannot be held to 2e-4.
    float tolerance = 2e-4f;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const CastCase& c, std::ostream* os) { *os << c.what; }

class PrimitiveCastTest : public ::testing::TestWithParam<CastCase> {};

TEST_P(PrimitiveCastTest, HitsTheNearestSurfaceFromOutside) {
    const CastCase& c = GetParam();
    ShapeHit hit;
    // Fatal on purpose of the lines below: after a wrong answer here there is no meaningful hit to
    // compare.
    ASSERT_EQ(c.shape->cast({c.origin, c.direction}, c.maxT, hit), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.t, c.t, c.tolerance);
    EXPECT_NEAR(glm::distance(hit.point, c.point), 0.0f, c.tolerance);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, c.tolerance);
    // A primitive has no triangles, so a hit on one must carry -1 as its index.
    EXPECT_EQ(hit.triangle, -1);
}

// The 0.458... below is sqrt(0.25 - 0.2^2), where a ray at y = 1.2 meets the top end sphere.
const float kCapX = std::sqrt(0.21f);

// The edge rules these rows pin down: maxT is inclusive (5.0 hits, 4.99 misses), touching counts
// (a sphere ray at x = 0.5 hits, at 0.51 misses), and a start inside never hits. A start on a box
// face hits at t = 0 when heading in and misses when heading out. A zero direction misses.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveCastTest,
    ::testing::Values(
        CastCase{
            "box side, long direction", &kBox, {-5, 2, 3}, {2, 0, 0}, kUnbounded, true, 2.5f, {0, 2, 3}, {-1, 0, 0}},
        CastCase{"box top", &kBox, {1, 10, 3}, {0, -1, 0}, kUnbounded, true, 6.0f, {1, 4, 3}, {0, 1, 0}},
        CastCase{"box oblique", &kBox, {-1, 2, 3}, {1, 1, 0}, kUnbounded, true, 1.0f, {0, 3, 3}, {-1, 0, 0}},
        CastCase{"box from inside", &kBox, {1, 2, 3}, {0, 0, 1}, kUnbounded, false},
        CastCase{
            "box from surface inwards", &kBox, {0, 2, 3}, {1, 0, 0}, kUnbounded, true, 0.0f, {0, 2, 3}, {-1, 0, 0}},
        CastCase{"box from surface outwards", &kBox, {0, 2, 3}, {-1, 0, 0}, kUnbounded, false},
        CastCase{"box behind", &kBox, {5, 2, 3}, {1, 0, 0}, kUnbounded, false},
        CastCase{"box parallel above", &kBox, {-5, 4.01f, 3}, {1, 0, 0}, kUnbounded, false},
        CastCase{
            "box grazing along top face", &kBox, {-5, 4, 3}, {1, 0, 0}, kUnbounded, true, 5.0f, {0, 4, 3}, {-1, 0, 0}},
        CastCase{"box beyond maxT", &kBox, {-5, 2, 3}, {1, 0, 0}, 4.99f, false},
        CastCase{"box at maxT", &kBox, {-5, 2, 3}, {1, 0, 0}, 5.0f, true, 5.0f, {0, 2, 3}, {-1, 0, 0}},
        CastCase{"box zero direction", &kBox, {-5, 2, 3}, {0, 0, 0}, kUnbounded, false},
        CastCase{"sphere front", &kSphere, {0, 1, -3}, {0, 0, 1}, kUnbounded, true, 2.5f, {0, 1, -0.5f}, {0, 0, -1}},
        CastCase{"sphere short direction",
                 &kSphere,
                 {0, 1, -3},
                 {0, 0, 0.5f},
                 kUnbounded,
                 true,
                 5.0f,
                 {0, 1, -0.5f},
                 {0, 0, -1}},
        CastCase{"sphere tangent", &kSphere, {0.5f, 1, -3}, {0, 0, 1}, kUnbounded, true, 3.0f, {0.5f, 1, 0}, {1, 0, 0}},
        CastCase{"sphere passing by", &kSphere, {0.51f, 1, -3}, {0, 0, 1}, kUnbounded, false},
        CastCase{"sphere from inside", &kSphere, {0.1f, 1.2f, 0}, {0, 0, 1}, kUnbounded, false},
        CastCase{"sphere behind", &kSphere, {0, 1, 3}, {0, 0, 1}, kUnbounded, false},
        CastCase{"sphere beyond maxT", &kSphere, {0, 1, -3}, {0, 0, 1}, 2.4f, false},
        // Far away the squared distance swamps the radius; the hit must still land on the sphere.
        CastCase{"sphere from far away",
                 &kSphere,
                 {0.3f, 1, -1e4f},
                 {0, 0, 1},
                 kUnbounded,
                 true,
                 1e4f - 0.4f,
                 {0.3f, 1, -0.4f},
                 {0.6f, 0, -0.8f},
                 5e-3f},
        CastCase{
            "capsule body", &kCapsuleY, {-3, 0.5f, 0}, {1, 0, 0}, kUnbounded, true, 2.5f, {-0.5f, 0.5f, 0}, {-1, 0, 0}},
        CastCase{"capsule tip", &kCapsuleY, {0, 5, 0}, {0, -1, 0}, kUnbounded, true, 3.5f, {0, 1.5f, 0}, {0, 1, 0}},
        CastCase{"capsule end sphere, along axis",
                 &kCapsuleY,
                 {0.3f, 5, 0},
                 {0, -2, 0},
                 kUnbounded,
                 true,
                 1.8f,
                 {0.3f, 1.4f, 0},
                 {0.6f, 0.8f, 0}},
        CastCase{"capsule end sphere, sideways",
                 &kCapsuleY,
                 {-3, 1.2f, 0},
                 {1, 0, 0},
                 kUnbounded,
                 true,
                 3.0f - kCapX,
                 {-kCapX, 1.2f, 0},
                 {-kCapX / 0.5f, 0.4f, 0}},
        CastCase{"capsule parallel outside", &kCapsuleY, {0.6f, 5, 0}, {0, -1, 0}, kUnbounded, false},
        CastCase{"capsule from inside body", &kCapsuleY, {0, 0, 0.2f}, {1, 0, 0}, kUnbounded, false},
        CastCase{"capsule from inside end", &kCapsuleY, {0, 1.3f, 0}, {0, 1, 0}, kUnbounded, false},
        CastCase{"capsule just past the tip",
                 &kCapsuleY,
                 {0, 1.6f, 0},
                 {0, -1, 0},
                 kUnbounded,
                 true,
                 0.1f,
                 {0, 1.5f, 0},
                 {0, 1, 0}},
        CastCase{"capsule beyond maxT", &kCapsuleY, {-3, 0.5f, 0}, {1, 0, 0}, 2.0f, false},
        CastCase{"capsule along x", &kCapsuleX, {5, 0, 0}, {-1, 0, 0}, kUnbounded, true, 2.5f, {2.5f, 0, 0}, {1, 0, 0}},
        CastCase{"capsule along x, side",
                 &kCapsuleX,
                 {1.5f, 3, 0},
                 {0, -1, 0},
                 kUnbounded,
                 true,
                 2.5f,
                 {1.5f, 0.5f, 0},
                 {0, 1, 0}},
        CastCase{
            "capsule along z", &kCapsuleZ, {0, 0, -5}, {0, 0, 1}, kUnbounded, true, 3.5f, {0, 0, -1.5f}, {0, 0, -1}},
        CastCase{"short capsule is a sphere",
                 &kStubCapsule,
                 {0, 3, 0},
                 {0, -1, 0},
                 kUnbounded,
                 true,
                 2.5f,
                 {0, 0.5f, 0},
                 {0, 1, 0}}),
    [](const ::testing::TestParamInfo<CastCase>& p) {
        // Test names may hold only letters, digits and underscores, so "box side, long direction"
        // becomes "box_side__long_direction". Names must stay distinct after this, so two cases
        // may not differ in punctuation alone.
        std::string name = p.param.what;
        // The cast in the loop matters because isalnum is undefined for negative values, which a
        // plain char can hold.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

struct ContainsCase {
    const Shape* shape;
    Vec3 point;
    bool inside;
};

TEST(PrimitiveContainsTest, SurfaceCountsAsInside) {
    // Points just off a curved surface are worked from the squared radius 0.25. For the sphere,
    // (0.3, 1.3, 0.2) gives 0.09 + 0.09 + 0.04 = 0.22, inside; (0.36, 1.36, 0) gives 0.2592,
    // outside. For the y capsule, (0.5, 1.1, 0) lies beyond the straight part and gives 0.25 +
    // 0.01, outside.
    const ContainsCase cases[] = {
        {&kBox, {1, 2, 3}, true},
        {&kBox, {0, -0, 0}, true},
        {&kBox, {2, 4, 6}, true},
        {&kBox, {2.01f, 2, 3}, false},
        {&kBox, {1, 2, -0.01f}, false},
        {&kSphere, {0, 1.5f, 0}, true},
        {&kSphere, {0.3f, 1.3f, 0.2f}, true},
        {&kSphere, {0.36f, 1.36f, 0}, false},
        {&kCapsuleY, {0, 1.5f, 0}, true},
        {&kCapsuleY, {0.5f, -1, 0}, true},
        {&kCapsuleY, {0.5f, 1.1f, 0}, false},
        {&kCapsuleY, {0, 1.51f, 0}, false},
        {&kCapsuleX, {2.5f, 0, 0}, true},
        {&kCapsuleX, {0, 0.5f, 0}, true},
        {&kCapsuleX, {1, 0.51f, 0}, false},
        {&kCapsuleZ, {0, 0, -1.5f}, true},
        {&kCapsuleZ, {0, 0.6f, 0}, false},
        {&kStubCapsule, {0, 0.5f, 0}, true},
        {&kStubCapsule, {0, 0.51f, 0}, false},
    };
    for (const ContainsCase& c : cases)
        EXPECT_EQ(c.shape->contains(c.point), c.inside)
            << c.shape->name << " at (" << c.point.x << "," << c.point.y << "," << c.point.z << ")";
}

// Without this the parameter would be printed as a pointer value, which says nothing about the
// shape.
void PrintTo(const Shape* s, std::ostream* os) { *os << s->name; }

class PrimitiveRandomRayTest : public ::testing::TestWithParam<const Shape*> {};

// Marches each ray in small steps with the containment test: the cast must report the first
// step that lands inside, and nothing for rays that start inside.
TEST_P(PrimitiveRandomRayTest, AgreesWithMarchingTheRay) {
    const Shape& shape = *GetParam();
    // The fixed seed makes a failing ray number repeatable with the same build. Another standard
    // library or compiler may draw different rays, since neither the distribution's algorithm nor
    // the order of the three constructor arguments is fixed.
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> coord(-1.0f, 1.0f), len(0.3f, 3.0f);
    const float step = 2e-3f, reach = 4.0f * shape.spread;
    // Picks a random point in a cube around the shape's middle, with half side scale * spread.
    // Each call advances `rng`, so adding or moving a call changes all later rays.
    const auto near = [&](float scale) {
        return shape.middle + scale * shape.spread * Vec3(coord(rng), coord(rng), coord(rng));
    };
    int hits = 0, insideStarts = 0;
    for (int i = 0; i < 400; ++i) {
        const Vec3 origin = near(1.0f);
        // Aim roughly at the shape half of the time so that enough rays hit.
        Vec3 dir = i % 2 == 0 ? Vec3(coord(rng), coord(rng), coord(rng)) : near(0.3f) - origin;
        // A direction this short cannot be normalised reliably, and a zero one would divide by
        // zero.
        if (glm::length(dir) < 1e-3f) continue;
        // Lengths from 0.3 to 3 expose a cast that returns a distance where it should return a
        // multiple of the direction.
        dir = glm::normalize(dir) * len(rng);
        const Ray ray{origin, dir};
        ShapeHit hit;
        const bool cast = shape.cast(ray, kUnbounded, hit);
        if (shape.contains(origin)) {
            EXPECT_FALSE(cast) << "ray " << i << " starts inside";
            ++insideStarts;
            continue;
        }
        // Turns the step from world units into ray parameter: a direction of length 2 gives dt =
        // 0.001.
        const float dt = step / glm::length(dir);
        float firstInside = -1.0f;
        for (float t = 0.0f; t * glm::length(dir) < reach; t += dt) {
            if (shape.contains(ray.At(t))) {
                firstInside = t;
                break;
            }
        }
        const Vec3 unit = glm::normalize(dir);
        // The true entry lies between the last step outside and the first inside, so hit.t may be
        // at most one dt earlier. With dt = 0.001 and firstInside = 2.5, it must fall between
        // about 2.499 and 2.5, plus a little rounding room.
        if (firstInside >= 0.0f) {
            ASSERT_TRUE(cast) << "ray " << i;
            EXPECT_LE(hit.t, firstInside + 1e-5f) << "ray " << i;
            EXPECT_GE(hit.t, firstInside - dt * 1.01f) << "ray " << i;
            EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-4f);
            // An entry normal points back against the ray; the small allowance covers rays that
            // run along the surface.
            EXPECT_LE(glm::dot(hit.normal, unit), 1e-4f) << "ray " << i;
            EXPECT_NEAR(glm::distance(hit.point, ray.At(hit.t)), 0.0f, 1e-4f);
            ++hits;
        } else if (cast && hit.t * glm::length(dir) < reach - 0.01f) {
            // Only a graze can slip between two steps.
            EXPECT_GT(glm::dot(hit.normal, unit), -0.2f) << "ray " << i;
        }
    }
    // Keeps the test from passing emptily, as it would if nearly all rays missed or no origin fell
    // inside.
    EXPECT_GT(hits, 50);
    EXPECT_GT(insideStarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveRandomRayTest,
                         ::testing::Values(&kBox, &kSphere, &kCapsuleY, &kCapsuleX, &kCapsuleZ, &kStubCapsule),
                         [](const ::testing::TestParamInfo<const Shape*>& p) { return std::string(p.param->name); });

}  // namespace
}  // namespace engine
