/*
 * Checks generated meshes by their geometry instead of against stored vertex lists. Small helpers
 * read triangle corners through the index list, and the winding, closedness and volume checks are
 * built on them. Two parameterised suites first run each shape through ExpectWellFormed; closed
 * solids must then be watertight and face outwards, while flat shapes must face one stated
 * direction and use the whole texture. The plain tests that follow fix sizes, vertex layout,
 * counts, caps and the warnings given for bad parameters.
 */
#include "engine/mesh/MeshGenerators.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Not normalised: the length is twice the triangle's area, and zero for a degenerate one. The
// direction follows the winding: corners (0,0,0), (0,0,1), (1,0,0) give (0,1,0).
Vec3 FaceNormal(const Mesh& mesh, std::size_t t) {
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Triangles();
    const Vec3 a = v[static_cast<std::size_t>(i[t * 3])];
    const Vec3 b = v[static_cast<std::size_t>(i[t * 3 + 1])];
    const Vec3 c = v[static_cast<std::size_t>(i[t * 3 + 2])];
    return glm::cross(b - a, c - a);
}

// k runs from 0 to 2. A triangle's indices start at t * 3, so corner 1 of triangle 2 is entry 7 of
// the index list.
Vec3 Corner(const Mesh& mesh, std::size_t t, int k) {
    return mesh.Vertices()[static_cast<std::size_t>(mesh.Triangles()[t * 3 + static_cast<std::size_t>(k)])];
}

// A closed surface wound consistently: every edge, keyed by its end positions (seams repeat
// vertices), is used once in each direction.
::testing::AssertionResult IsClosedAndConsistent(const Mesh& mesh) {
    using Key = std::tuple<float, float, float, float, float, float>;
    // Keys compare floats exactly, so repeated seam vertices must have equal coordinates, not
    // merely close ones, to count as one position.
    std::map<Key, int> edges;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = Corner(mesh, t, k), b = Corner(mesh, t, (k + 1) % 3);
            ++edges[{a.x, a.y, a.z, b.x, b.y, b.z}];
        }
    }
    for (const auto& [key, count] : edges) {
        const auto [ax, ay, az, bx, by, bz] = key;
        // A hole leaves an edge with no reverse. A single flipped triangle makes its edges run the
        // same way as its neighbours', which gives a count of 2 with a reverse of 0.
        const auto back = edges.find({bx, by, bz, ax, ay, az});
        const int backCount = back == edges.end() ? 0 : back->second;
        if (count != 1 || backCount != 1)
            return ::testing::AssertionFailure()
                   << "edge (" << ax << "," << ay << "," << az << ")->(" << bx << "," << by << "," << bz << ") used "
                   << count << " times, reverse " << backCount << " times";
    }
    // A mesh without triangles gets here too, so callers pair this with a check on the triangle
    // count or the volume.
    return ::testing::AssertionSuccess();
}

// Positive for a closed surface whose fronts face out.
float SignedVolume(const Mesh& mesh) {
    // Sums the signed tetrahedra that the triangles form with the origin. Those seen from behind
    // count as negative, so the origin need not lie inside. Corners (1,0,0), (0,1,0), (0,0,1) add
    // 1/6.
    float volume = 0.0f;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t)
        volume += glm::dot(Corner(mesh, t, 0), glm::cross(Corner(mesh, t, 1), Corner(mesh, t, 2))) / 6.0f;
    return volume;
}

// A failed ASSERT in here returns from this function only; the calling test carries on.
void ExpectWellFormed(const Mesh& mesh) {
    ASSERT_GT(mesh.TriangleCount(), 0u);
    EXPECT_EQ(mesh.Normals().size(), mesh.VertexCount());
    EXPECT_EQ(mesh.Uvs().size(), mesh.VertexCount());
    for (const Vec2& uv : mesh.Uvs()) {
        EXPECT_GE(uv.x, 0.0f);
        EXPECT_LE(uv.x, 1.0f);
        EXPECT_GE(uv.y, 0.0f);
        EXPECT_LE(uv.y, 1.0f);
    }
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const Vec3 face = FaceNormal(mesh, t);
        // A zero face normal would make the dot products below 0 whatever the shading normals
        // were, so the check stops at the first one.
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t;
        // Shading normals lean the same way as the face they belong to.
        for (int k = 0; k < 3; ++k) {
            const auto index = static_cast<std::size_t>(mesh.Triangles()[t * 3 + static_cast<std::size_t>(k)]);
            // Only the same side is asked for, not equality, because smooth shading tilts a vertex
            // normal away from each face that shares it.
            EXPECT_GT(glm::dot(mesh.Normals()[index], face), 0.0f) << "triangle " << t << " corner " << k;
            EXPECT_NEAR(glm::length(mesh.Normals()[index]), 1.0f, 1e-4f);
        }
    }
    Bounds expected;
    // Starts from a real vertex so that the contents of a default Bounds cannot widen the result.
    expected.min = expected.max = mesh.Vertices().front();
    for (const Vec3& v : mesh.Vertices()) expected.Encapsulate(v);
    EXPECT_EQ(mesh.GetBounds().min, expected.min);
    EXPECT_EQ(mesh.GetBounds().max, expected.max);
}

// A thrown pot in section: up the outside, over the rim, down the inside to the floor.
const std::vector<Vec2> kPotProfile = {{0.0f, 0.0f}, {1.0f, 0.0f},  {1.1f, 1.0f},  {0.9f, 2.0f},
                                       {0.8f, 2.0f}, {0.95f, 1.0f}, {0.85f, 0.2f}, {0.0f, 0.2f}};

struct ClosedCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // A function and not a finished mesh, so the generator runs inside the test and not while the
    // cases are being registered.
    std::function<std::shared_ptr<Mesh>()> make;
    // For shapes where it is easy to say: a point inside the solid that each face must face away
    // from, given the face's centre.
    std::function<Vec3(const Vec3&)> inner;
};

// Projects p onto each segment, clamps to the segment's ends and keeps the closest result. For a
// segment from (0,0,0) to (2,0,0) and p = (3,1,0), k is 6/4, clamped to 1, which gives (2,0,0).
// Neighbouring points must differ, or the division is by zero.
Vec3 NearestOnPolyline(const std::vector<Vec3>& path, const Vec3& p) {
    Vec3 best = path.front();
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 d = path[i + 1] - path[i];
        const float k = glm::clamp(glm::dot(p - path[i], d) / glm::dot(d, d), 0.0f, 1.0f);
        const Vec3 q = path[i] + d * k;
        if (glm::distance(q, p) < glm::distance(best, p)) best = q;
    }
    return best;
}

// Needs at least two points, and end segments longer than the amount taken off. Without the pull,
// the point nearest to a cap's face would lie in the cap's own plane, and the dot product with its
// normal would be about 0.
std::vector<Vec3> Shortened(std::vector<Vec3> path, float by) {
    path.front() += glm::normalize(path[1] - path[0]) * by;
    path.back() += glm::normalize(path[path.size() - 2] - path.back()) * by;
    return path;
}

// Leaves the z = 0 plane in the middle, so the tube has to turn in three dimensions. The Tube case
// both builds from this path and measures against it.
const std::vector<Vec3> kHandlePath = {
    {0.0f, 0.0f, 0.0f}, {0.6f, 0.2f, 0.0f}, {0.9f, 0.8f, 0.1f}, {0.7f, 1.4f, 0.1f}, {0.0f, 1.6f, 0.0f}};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type.
void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

class ClosedGeneratorTest : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedGeneratorTest, IsClosedWithEveryFrontFacingOut) {
    const auto mesh = GetParam().make();
    ExpectWellFormed(*mesh);
    EXPECT_TRUE(IsClosedAndConsistent(*mesh));
    // A surface turned wholly inside out is still closed and consistent; only the sign of the
    // volume tells the two apart.
    EXPECT_GT(SignedVolume(*mesh), 0.0f);
    if (!GetParam().inner) return;
    for (std::size_t t = 0; t < mesh->TriangleCount(); ++t) {
        const Vec3 centroid = (Corner(*mesh, t, 0) + Corner(*mesh, t, 1) + Corner(*mesh, t, 2)) / 3.0f;
        // Points from the inside to the face, so a front that faces out has a positive dot product
        // with it.
        const Vec3 away = centroid - GetParam().inner(centroid);
        EXPECT_GT(glm::dot(FaceNormal(*mesh, t), away), 0.0f) << "triangle " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MeshGen, ClosedGeneratorTest,
    ::testing::Values(
        ClosedCase{"Box",
                   [] {
                       return MeshGen::Box({1.0f, 2.0f, 3.0f});
                   },
                   [](const Vec3&) { return Vec3(0.0f); }},
        ClosedCase{"Sphere", [] { return MeshGen::Sphere(0.7f, 9, 14); }, [](const Vec3&) { return Vec3(0.0f); }},
        ClosedCase{"Cylinder", [] { return MeshGen::Cylinder(0.5f, 2.0f, 16, true); },
                   [](const Vec3&) { return Vec3(0.0f); }},
        ClosedCase{"CappedLathe",
                   [] {
                       // The inside point for this shape sits on the axis at the face's own
                       // height, held between 0.1 and 1.1. The bottom cap at y = 0 is thus
                       // measured from y = 0.1, and its away vector points down.
                       return MeshGen::Lathe({{0.5f, 0.0f}, {0.9f, 0.4f}, {0.6f, 1.0f}, {0.3f, 1.2f}}, 12, true, true);
                   },
                   [](const Vec3& p) { return Vec3(0.0f, glm::clamp(p.y, 0.1f, 1.1f), 0.0f); }},
        // Not convex: the inner wall faces the hollow. Closed, consistent and of positive volume
        // is what says every face points out of the clay.
        ClosedCase{"ThickPot", [] { return MeshGen::Lathe(kPotProfile, 20); }, nullptr},
        // Measured from the path pulled in a little at both ends, so the end caps count too.
        ClosedCase{"Tube", [] { return MeshGen::Tube(kHandlePath, 0.12f, 10); },
                   [](const Vec3& p) { return NearestOnPolyline(Shortened(kHandlePath, 0.01f), p); }}),
    [](const ::testing::TestParamInfo<ClosedCase>& p) { return std::string(p.param.name); });

struct FlatCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    // Must have unit length, as normalised face normals and the stored normals are both compared
    // with it.
    Vec3 facing;
    std::size_t vertices, triangles;
};

void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.name; }

class FlatGeneratorTest : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatGeneratorTest, FacesItsStatedDirection) {
    const auto mesh = GetParam().make();
    ExpectWellFormed(*mesh);
    EXPECT_EQ(mesh->VertexCount(), GetParam().vertices);
    EXPECT_EQ(mesh->TriangleCount(), GetParam().triangles);
    for (std::size_t t = 0; t < mesh->TriangleCount(); ++t) {
        const Vec3 n = glm::normalize(FaceNormal(*mesh, t));
        EXPECT_NEAR(glm::distance(n, GetParam().facing), 0.0f, 1e-5f) << "triangle " << t;
    }
    for (const Vec3& n : mesh->Normals()) EXPECT_EQ(n, GetParam().facing);
    // The texture is used in full.
    Vec2 lo(1.0f), hi(0.0f);
    // The bounds start at the opposite extremes and shrink or grow per component, so the disc
    // passes without any vertex at the texture's corners.
    for (const Vec2& uv : mesh->Uvs()) {
        lo = glm::min(lo, uv);
        hi = glm::max(hi, uv);
    }
    EXPECT_EQ(lo, Vec2(0.0f));
    EXPECT_EQ(hi, Vec2(1.0f));
}

// Three divisions a side give the plane 4 * 4 = 16 vertices and 3 * 3 * 2 = 18 triangles. The
// disc's 13 are a centre and 12 rim points, with no repeated seam vertex.
INSTANTIATE_TEST_SUITE_P(MeshGen, FlatGeneratorTest,
                         ::testing::Values(FlatCase{"Plane", [] { return MeshGen::Plane(4.0f, 2.0f, 3); }, kUp, 16, 18},
                                           FlatCase{"Disc", [] { return MeshGen::Disc(1.5f, 12); }, kUp, 13, 12},
                                           FlatCase{"Quad", [] { return MeshGen::Quad(2.0f, 1.0f); }, -kForward, 4, 2}),
                         [](const ::testing::TestParamInfo<FlatCase>& p) { return std::string(p.param.name); });

TEST(MeshGenTest, FlatShapesSpanTheirSize) {
    const auto plane = MeshGen::Plane(4.0f, 2.0f, 3);
    EXPECT_EQ(plane->GetBounds().min, Vec3(-2.0f, 0.0f, -1.0f));
    EXPECT_EQ(plane->GetBounds().max, Vec3(2.0f, 0.0f, 1.0f));
    const auto quad = MeshGen::Quad(2.0f, 1.0f);
    EXPECT_EQ(quad->GetBounds().min, Vec3(-1.0f, -0.5f, 0.0f));
    EXPECT_EQ(quad->GetBounds().max, Vec3(1.0f, 0.5f, 0.0f));
    // u grows to the right of a camera looking along +z, v grows upwards.
    for (std::size_t i = 0; i < quad->VertexCount(); ++i) {
        EXPECT_EQ(quad->Uvs()[i].x, quad->Vertices()[i].x > 0.0f ? 1.0f : 0.0f);
        EXPECT_EQ(quad->Uvs()[i].y, quad->Vertices()[i].y > 0.0f ? 1.0f : 0.0f);
    }
}

TEST(MeshGenTest, LatheLaysOutColumnsAndSeam) {
    const int segments = 40;
    const auto mesh = MeshGen::Lathe(kPotProfile, segments);
    // One column more than segments, because the seam repeats the first column's positions with u
    // = 1 in place of 0. With 8 profile points that makes 41 * 8 = 328 vertices, and 40 * (2 * 7 -
    // 2) = 480 triangles.
    const std::size_t columns = segments + 1;
    ASSERT_EQ(mesh->VertexCount(), columns * kPotProfile.size());
    // Two triangles a quad, one where a profile point lies on the axis.
    EXPECT_EQ(mesh->TriangleCount(), static_cast<std::size_t>(segments) * (2 * (kPotProfile.size() - 1) - 2));
    for (std::size_t row = 0; row < kPotProfile.size(); ++row) {
        const std::size_t first = row * columns, seam = first + segments;
        EXPECT_EQ(mesh->Vertices()[first], mesh->Vertices()[seam]);
        EXPECT_EQ(mesh->Uvs()[first].x, 0.0f);
        EXPECT_EQ(mesh->Uvs()[seam].x, 1.0f);
        EXPECT_NEAR(glm::length(Vec2(mesh->Vertices()[first].x, mesh->Vertices()[first].z)), kPotProfile[row].x, 1e-6f);
        EXPECT_EQ(mesh->Vertices()[first].y, kPotProfile[row].y);
    }
    // v follows the profile's arc length from the outer floor edge to the inner one.
    EXPECT_EQ(mesh->Uvs().front().y, 0.0f);
    EXPECT_EQ(mesh->Uvs().back().y, 1.0f);
    for (std::size_t row = 1; row < kPotProfile.size(); ++row)
        EXPECT_GT(mesh->Uvs()[row * columns].y, mesh->Uvs()[(row - 1) * columns].y);
    float total = 0.0f;
    for (std::size_t row = 1; row < kPotProfile.size(); ++row)
        total += glm::distance(kPotProfile[row], kPotProfile[row - 1]);
    // Row 3 is the outer rim, about 3.02 along a profile 5.79 long, so v is about 0.52. Spacing v
    // evenly by row would give 3/7, about 0.43.
    EXPECT_NEAR(mesh->Uvs()[3 * columns].y,
                (glm::distance(kPotProfile[0], kPotProfile[1]) + glm::distance(kPotProfile[1], kPotProfile[2]) +
                 glm::distance(kPotProfile[2], kPotProfile[3])) /
                    total,
                1e-6f);
}

TEST(MeshGenTest, LatheCapsOnlyWhereTheProfileLeavesTheAxis) {
    const std::vector<Vec2> openTop = {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.8f, 1.0f}};
    const int segments = 8;
    const std::size_t rows = openTop.size() * (segments + 1);
    // Without the two cap arguments no cap is made, so only the 3 * 9 = 27 profile vertices are
    // there.
    EXPECT_EQ(MeshGen::Lathe(openTop, segments)->VertexCount(), rows);
    // The bottom sits on the axis: no cap there; the top gets a centre and a ring.
    const auto capped = MeshGen::Lathe(openTop, segments, true, true);
    // 27 + 1 + 8 = 36. The cap has a ring of its own, which the closedness check still joins to
    // the wall because it compares positions and not indices.
    EXPECT_EQ(capped->VertexCount(), rows + 1 + segments);
    EXPECT_TRUE(IsClosedAndConsistent(*capped));
    EXPECT_GT(SignedVolume(*capped), 0.0f);
}

TEST(MeshGenTest, SphereAndBoxCounts) {
    const auto sphere = MeshGen::Sphere(2.0f, 6, 10);
    EXPECT_EQ(sphere->VertexCount(), 7u * 11u);
    // Each of the 10 segments has 6 bands of two triangles, less one at either pole where the quad
    // collapses: 10 * 10 = 100.
    EXPECT_EQ(sphere->TriangleCount(), 10u * (2u * 6u - 2u));
    EXPECT_NEAR(sphere->GetBounds().max.y, 2.0f, 1e-6f);
    EXPECT_NEAR(sphere->GetBounds().min.y, -2.0f, 1e-6f);
    for (const Vec3& v : sphere->Vertices()) EXPECT_NEAR(glm::length(v), 2.0f, 1e-5f);

    const auto box = MeshGen::Box({1.0f, 2.0f, 3.0f});
    // Four vertices for each of the six faces, as a corner shared between faces could not carry
    // three different flat normals.
    EXPECT_EQ(box->VertexCount(), 24u);
    EXPECT_EQ(box->TriangleCount(), 12u);
    EXPECT_EQ(box->GetBounds().min, Vec3(-0.5f, -1.0f, -1.5f));
    EXPECT_EQ(box->GetBounds().max, Vec3(0.5f, 1.0f, 1.5f));
}

TEST(MeshGenTest, TubeFollowsPathWithPerPointRadius) {
    const std::vector<Vec3> path = {{0, 0, 0}, {0, 1, 0}, {1, 2, 0}};
    const std::vector<float> radii = {0.3f, 0.2f, 0.1f};
    const int sides = 8;
    // The single radius of 1 is deliberately unlike the list, so the distances below show that the
    // per-point radii win. With caps off, the rings are the only vertices.
    const auto mesh = MeshGen::Tube(path, 1.0f, sides, radii, false);
    ASSERT_EQ(mesh->VertexCount(), path.size() * (sides + 1));
    for (std::size_t i = 0; i < path.size(); ++i) {
        for (int k = 0; k <= sides; ++k) {
            const Vec3 v = mesh->Vertices()[i * (sides + 1) + static_cast<std::size_t>(k)];
            EXPECT_NEAR(glm::distance(v, path[i]), radii[i], 1e-5f);
        }
    }
    EXPECT_EQ(mesh->Uvs().front(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(mesh->Uvs().back(), Vec2(1.0f, 1.0f));
    // The bend's ring stands across the mean direction of its two segments.
    const Vec3 bendTangent = glm::normalize(Vec3(0, 1, 0) + glm::normalize(Vec3(1, 1, 0)));
    for (int k = 0; k <= sides; ++k)
        EXPECT_NEAR(glm::dot(mesh->Vertices()[(sides + 1) + static_cast<std::size_t>(k)] - path[1], bendTangent), 0.0f,
                    1e-5f);
}

TEST(MeshGenTest, BadParametersWarnAndNeverFail) {
    // Has to exist before the generators run in order to catch their warnings.
    LogCapture log;
    const auto lathe = MeshGen::Lathe({{1.0f, 0.0f}}, 12);
    EXPECT_EQ(lathe->VertexCount(), 0u);
    EXPECT_TRUE(log.Has("MeshGen.Lathe: the profile needs at least 2 points, got 1"));

    // Repeated points are merged before the count, so two equal ones are reported as 1. The result
    // is an empty mesh, not a null pointer.
    const auto tube = MeshGen::Tube({{1, 1, 1}, {1, 1, 1}}, 0.1f, 6);
    EXPECT_EQ(tube->VertexCount(), 0u);
    EXPECT_TRUE(log.Has("MeshGen.Tube: the path needs at least 2 distinct points, got 1"));

    const auto cylinder = MeshGen::Cylinder(1.0f, 1.0f, 2, false);
    // Two rows of four columns: three segments after the raise, plus the seam. The warning names
    // Lathe although Cylinder was called.
    EXPECT_EQ(cylinder->VertexCount(), 2u * 4u);
    EXPECT_TRUE(log.Has("MeshGen.Lathe: segments 2 raised to 3"));

    // Mismatched radii fall back to the single radius.
    const auto fallback = MeshGen::Tube({{0, 0, 0}, {0, 0, 1}}, 0.25f, 4, {0.5f}, false);
    EXPECT_TRUE(log.Has("MeshGen.Tube: 1 radii for 2 path points ignored"));
    // The path runs along z from the origin, so the first ring lies in the xy plane and its x and
    // y alone give the radius: 0.25, not the ignored 0.5.
    EXPECT_NEAR(glm::length(Vec2(fallback->Vertices()[0].x, fallback->Vertices()[0].y)), 0.25f, 1e-6f);
}

}  // namespace
}  // namespace engine
