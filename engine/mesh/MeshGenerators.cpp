/*
 * Builds meshes for basic shapes by feeding vertices and triangles to a MeshBuilder. Each
 * generator first brings its arguments into range, logging most corrections, then lays out grids
 * of vertices and joins them into triangles. Lathe and Sphere describe a profile and share
 * AddRevolved, Cylinder goes through Lathe, and Tube sweeps rings along a path. Triangles are
 * wound so that the cross product of their first two edges points to the front, and new faces must
 * keep to that. Input that Lathe or Tube refuses gives a mesh with nothing added, not a null
 * pointer.
 */
#include "engine/mesh/MeshGenerators.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/mesh/MeshBuilder.h"

namespace engine::MeshGen {
namespace {

// Clamps to an inclusive range and logs any change: a ring count of 1 with a minimum of 2 is
// raised to 2. std::clamp requires that minimum is not above maximum.
int Within(const char* generator, const char* what, int value, int minimum, int maximum) {
    const int clamped = std::clamp(value, minimum, maximum);
    if (clamped != value)
        Log::Warning(fmt::format("MeshGen.{0}: {1} {2} {3} to {4}", generator, what, value,
                                 value < minimum ? "raised" : "lowered", clamped));
    return clamped;
}

// The product is formed in size_t, so large counts do not overflow int. Exactly kMaxVertices is
// still accepted.
bool TooManyVertices(const char* generator, std::size_t rows, int columns) {
    if (rows * static_cast<std::size_t>(columns) <= kMaxVertices) return false;
    Log::Warning(fmt::format("MeshGen.{0}: {1} x {2} vertices is more than {3}; the mesh is left empty", generator,
                             rows, columns, kMaxVertices));
    return true;
}

float NotNegative(const char* generator, const char* what, float value) {
    // NaN fails this comparison as well and so becomes 0.
    if (value >= 0.0f) return value;
    Log::Warning(fmt::format("MeshGen.{0}: negative {1} {2} treated as 0", generator, what, value));
    return 0.0f;
}

// One profile point of a surface of revolution: position and normal in the (radius, y) plane,
// and its v texture coordinate.
struct ProfilePoint {
    float radius, y;
    // Expected to be of unit length, since AddRevolved turns it round the axis without
    // normalising.
    float normalRadius, normalY;
    float v;
};

// Unit vector for a column. With 4 segments, columns 0 to 4 point along +x, +y, -x, -y and +x
// again. segments must not be 0.
Vec2 Around(int column, int segments) {
    // The seam column reuses column 0's angle so both copies sit on exactly the same spot.
    const float angle = 2.0f * kPi * static_cast<float>(column % segments) / static_cast<float>(segments);
    return {std::cos(angle), std::sin(angle)};
}

// Sweeps the profile round the y axis, one row of vertices per profile point. A profile that runs
// upwards gets its front faces on the outside.
void AddRevolved(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments) {
    // Indices start after whatever the builder already holds.
    const auto base = static_cast<std::int32_t>(builder.VertexCount());
    // The extra column repeats the first position with u = 1 instead of 0; without it the last
    // strip would run the texture backwards from its final column to 0.
    const int columns = segments + 1;
    for (const ProfilePoint& p : profile) {
        for (int i = 0; i < columns; ++i) {
            const Vec2 cs = Around(i, segments);
            builder.AddVertex({p.radius * cs.x, p.y, p.radius * cs.y},
                              {p.normalRadius * cs.x, p.normalY, p.normalRadius * cs.y},
                              {static_cast<float>(i) / static_cast<float>(segments), p.v});
        }
    }
    // With 4 segments a row has 5 vertices, so column 3 of row 2 is base + 13.
    const auto at = [&](int column, std::size_t row) {
        return base + static_cast<std::int32_t>(row) * columns + column;
    };
    for (std::size_t j = 0; j + 1 < profile.size(); ++j) {
        const ProfilePoint& lo = profile[j];
        const ProfilePoint& hi = profile[j + 1];
        // A repeated point spans no area. Its vertices stay, so the row numbering still holds.
        if (lo.radius == hi.radius && lo.y == hi.y) continue;
        for (int i = 0; i < segments; ++i) {
            // Up the profile then round the axis: cross(up, round) points to the profile's right.
            // A point on the axis collapses one triangle of the quad, which is left out.
            if (lo.radius > 0.0f) builder.AddTriangle(at(i, j), at(i, j + 1), at(i + 1, j));
            if (hi.radius > 0.0f) builder.AddTriangle(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
        }
    }
}

// v along the profile by arc length; evenly spaced when the profile has no length.
std::vector<float> ArcLengthParameters(const std::vector<float>& segmentLengths) {
    // Gives one value more than there are segments: lengths 1 and 3 yield 0, 0.25 and 1, while two
    // zero lengths yield 0, 0.5 and 1. Callers pass at least one length.
    std::vector<float> v(segmentLengths.size() + 1, 0.0f);
    for (std::size_t i = 0; i < segmentLengths.size(); ++i) v[i + 1] = v[i] + segmentLengths[i];
    const float total = v.back();
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = total > 0.0f ? v[i] / total : static_cast<float>(i) / static_cast<float>(v.size() - 1);
    // Pins the end to exactly 1 whatever rounding the sums left.
    v.back() = 1.0f;
    return v;
}

}  // namespace

// Profile points are (radius, y), expected from bottom to top: the first point takes the downward
// cap and the last the upward one.
std::shared_ptr<Mesh> Lathe(const std::vector<Vec2>& profile, int segments, bool capBottom, bool capTop) {
    MeshBuilder builder;
    if (profile.size() < 2) {
        Log::Warning(fmt::format("MeshGen.Lathe: the profile needs at least 2 points, got {0}", profile.size()));
        return builder.Finish("Lathe");
    }
    segments = Within("Lathe", "segments", segments, 3, kMaxSegments);
    if (TooManyVertices("Lathe", profile.size(), segments + 1)) return builder.Finish("Lathe");
    // Works on a copy so that negative radii can be replaced with 0.
    std::vector<Vec2> points = profile;
    for (Vec2& p : points) p.x = NotNegative("Lathe", "radius", p.x);

    std::vector<Vec2> directions;  // unit direction of each profile segment, zero for a repeated point
    std::vector<float> lengths;
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        const Vec2 d = points[j + 1] - points[j];
        const float len = glm::length(d);
        lengths.push_back(len);
        // The zero direction of a repeated point adds nothing to the mean below, so the
        // neighbouring segment decides the normal.
        directions.push_back(len > 0.0f ? d / len : Vec2(0.0f));
    }
    const std::vector<float> v = ArcLengthParameters(lengths);

    std::vector<ProfilePoint> revolved;
    for (std::size_t j = 0; j < points.size(); ++j) {
        // Smooth normal: the right-hand perpendicular of the mean of the adjoining directions.
        Vec2 tangent(0.0f);
        if (j > 0) tangent += directions[j - 1];
        if (j + 1 < points.size()) tangent += directions[j];
        // The mean vanishes where the profile doubles straight back; one adjoining direction is
        // used instead. The last point takes the previous one, which exists because there are at
        // least two points.
        if (glm::length(tangent) <= 1e-6f) tangent = j + 1 < points.size() ? directions[j] : directions[j - 1];
        // A straight upward wall, direction (0, 1), gets normal (1, 0), pointing away from the
        // axis. Where it turns inward along (-1, 0), the mean (-1, 1) gives about (0.71, 0.71). If
        // both directions are zero the normal falls back to pointing outwards.
        Vec2 normal = glm::length(tangent) > 0.0f ? glm::normalize(Vec2(tangent.y, -tangent.x)) : Vec2(1.0f, 0.0f);
        // On the axis a smooth surface can only face along the axis.
        if (points[j].x == 0.0f) normal = Vec2(0.0f, normal.y < 0.0f ? -1.0f : 1.0f);
        revolved.push_back({points[j].x, points[j].y, normal.x, normal.y, v[j]});
    }
    AddRevolved(builder, revolved, segments);

    const Vec3 u(1.0f, 0.0f, 0.0f), w(0.0f, 0.0f, 1.0f);
    // An end that lies on the axis is already closed, so it gets no disc.
    if (capBottom && points.front().x > 0.0f)
        builder.AddDisc({0.0f, points.front().y, 0.0f}, u, w, points.front().x, segments, -kUp);
    if (capTop && points.back().x > 0.0f)
        builder.AddDisc({0.0f, points.back().y, 0.0f}, u, w, points.back().x, segments, kUp);
    return builder.Finish("Lathe");
}

// Sweeps a circle along the path. radii replaces the single radius only when it has one entry per
// path point, repeated points included.
std::shared_ptr<Mesh> Tube(const std::vector<Vec3>& path, float radius, int sides, const std::vector<float>& radii,
                           bool caps) {
    MeshBuilder builder;
    const bool perPoint = !radii.empty() && radii.size() == path.size();
    if (!radii.empty() && !perPoint)
        Log::Warning(fmt::format("MeshGen.Tube: {0} radii for {1} path points ignored", radii.size(), path.size()));

    // Repeated points carry no direction; drop them.
    std::vector<Vec3> points;
    std::vector<float> pointRadii;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Only consecutive repeats are dropped, and the first one's radius is kept: path A, A, B
        // with radii 1, 2, 3 leaves A with 1 and B with 3. radii is indexed by the original
        // position for that reason.
        if (!points.empty() && points.back() == path[i]) continue;
        points.push_back(path[i]);
        pointRadii.push_back(NotNegative("Tube", "radius", perPoint ? radii[i] : radius));
    }
    if (points.size() < 2) {
        Log::Warning(fmt::format("MeshGen.Tube: the path needs at least 2 distinct points, got {0}", points.size()));
        return builder.Finish("Tube");
    }
    sides = Within("Tube", "sides", sides, 3, kMaxSides);
    if (TooManyVertices("Tube", points.size(), sides + 1)) return builder.Finish("Tube");

    const std::size_t n = points.size();
    std::vector<Vec3> segmentDirs;
    std::vector<float> lengths;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        lengths.push_back(glm::length(points[i + 1] - points[i]));
        // Dropping repeats above keeps a zero-length step from being divided by its own length.
        segmentDirs.push_back((points[i + 1] - points[i]) / lengths.back());
    }
    const std::vector<float> v = ArcLengthParameters(lengths);

    // Rings lie across the mean direction at each joint, and their frames are carried along by
    // the smallest rotation from one tangent to the next, so the tube does not twist.
    std::vector<Vec3> tangents(n), normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec3 t(0.0f);
        if (i > 0) t += segmentDirs[i - 1];
        if (i + 1 < n) t += segmentDirs[i];
        // Where the path turns straight back the two directions cancel, and the incoming one is
        // used. The first point has a single unit direction, so the fallback never reads index -1.
        tangents[i] = glm::length(t) > 1e-6f ? glm::normalize(t) : segmentDirs[i - 1];
    }
    // Any vector not parallel to the tangent will do to start the frame. For a vertical path the
    // cross product with kUp would be zero, so kRight steps in and gives (0, 0, -1) for an upward
    // tangent.
    const Vec3 helper = std::fabs(tangents[0].y) < 0.9f ? kUp : kRight;
    normals[0] = glm::normalize(glm::cross(tangents[0], helper));
    for (std::size_t i = 1; i < n; ++i) {
        const Vec3 carried = glm::rotation(tangents[i - 1], tangents[i]) * normals[i - 1];
        // Removes whatever part along the tangent rounding left, so the error does not build up
        // from joint to joint.
        normals[i] = glm::normalize(carried - tangents[i] * glm::dot(carried, tangents[i]));
    }

    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 binormal = glm::cross(tangents[i], normals[i]);
        for (int k = 0; k <= sides; ++k) {
            const Vec2 cs = Around(k, sides);
            // normal and binormal are perpendicular unit vectors, so out has unit length and
            // serves as the vertex normal too.
            const Vec3 out = cs.x * normals[i] + cs.y * binormal;
            builder.AddVertex(points[i] + pointRadii[i] * out, out,
                              {static_cast<float>(k) / static_cast<float>(sides), v[i]});
        }
    }
    // The rings are the first vertices in this builder, so no base offset is needed; caps have to
    // be added after them.
    const auto at = [&](int k, std::size_t i) { return static_cast<std::int32_t>(i) * (sides + 1) + k; };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (int k = 0; k < sides; ++k) {
            // Round the ring then along the path: cross(round, along) points outwards.
            builder.AddTriangle(at(k, i), at(k + 1, i), at(k, i + 1));
            builder.AddTriangle(at(k + 1, i), at(k + 1, i + 1), at(k, i + 1));
        }
    }
    if (caps) {
        // Each cap reuses its end ring's frame and faces away from the tube: against the tangent
        // at the start, along it at the end. A radius of 0 already closes the end.
        if (pointRadii.front() > 0.0f)
            builder.AddDisc(points.front(), normals.front(), glm::cross(tangents.front(), normals.front()),
                            pointRadii.front(), sides, -tangents.front());
        if (pointRadii.back() > 0.0f)
            builder.AddDisc(points.back(), normals.back(), glm::cross(tangents.back(), normals.back()),
                            pointRadii.back(), sides, tangents.back());
    }
    return builder.Finish("Tube");
}

std::shared_ptr<Mesh> Box(const Vec3& size) {
    MeshBuilder builder;
    // A negative size would mirror the corners and turn faces inside out.
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 faces[6] = {kRight, -kRight, kUp, -kUp, kForward, -kForward};
    // Each face gets its own four vertices, which keeps the normals flat and the edges hard. The
    // top and bottom faces need a fixed u, because crossing kUp with a vertical normal gives zero.
    for (const Vec3& n : faces) {
        // u runs to the right of someone looking at the face; v = cross(u, n) runs up, which
        // makes cross(v, u) = n the front of the triangles below.
        const Vec3 u = n.y != 0.0f ? kRight : glm::cross(kUp, -n);
        const Vec3 w = glm::cross(u, n);
        const auto base = static_cast<std::int32_t>(builder.VertexCount());
        // Corners run bottom left, top left, bottom right, top right as seen from outside. The sum
        // has 1 or -1 on each axis, so scaling by half places it: for size (2, 4, 6), corner 0 of
        // the +x face is (1, -2, -3).
        for (int corner = 0; corner < 4; ++corner) {
            const float su = corner < 2 ? -1.0f : 1.0f;
            const float sv = corner % 2 == 0 ? -1.0f : 1.0f;
            builder.AddVertex((n + su * u + sv * w) * half, n, {su * 0.5f + 0.5f, sv * 0.5f + 0.5f});
        }
        builder.AddTriangle(base, base + 1, base + 2);
        builder.AddTriangle(base + 2, base + 1, base + 3);
    }
    return builder.Finish("Box");
}

// Places rings + 1 rows at even steps of latitude from the south pole up, so 2 rings give a pole,
// the equator and a pole. With radius 0 the rows coincide and no triangles are added.
std::shared_ptr<Mesh> Sphere(float radius, int rings, int segments) {
    MeshBuilder builder;
    radius = NotNegative("Sphere", "radius", radius);
    rings = Within("Sphere", "rings", rings, 2, kMaxRings);
    segments = Within("Sphere", "segments", segments, 3, kMaxSegments);
    std::vector<ProfilePoint> profile;
    for (int j = 0; j <= rings; ++j) {
        const float latitude = -0.5f * kPi + kPi * static_cast<float>(j) / static_cast<float>(rings);
        // Poles are set exactly, because the float cosine there is not quite 0 and AddRevolved
        // leaves out collapsed triangles only when the radius is not above 0.
        const bool pole = j == 0 || j == rings;
        const float c = pole ? 0.0f : std::cos(latitude);
        const float s = pole ? (j == 0 ? -1.0f : 1.0f) : std::sin(latitude);
        profile.push_back({radius * c, radius * s, c, s, static_cast<float>(j) / static_cast<float>(rings)});
    }
    AddRevolved(builder, profile, segments);
    return builder.Finish("Sphere");
}

// A two-point Lathe profile, so range warnings are logged under Lathe's name. Taking the absolute
// height keeps the profile running upwards and the sides facing out. A height of 0 leaves only the
// caps.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, bool caps) {
    const float half = std::fabs(height) * 0.5f;
    auto mesh = Lathe({{radius, -half}, {radius, half}}, segments, caps, caps);
    // Lathe has already named the mesh after itself.
    mesh->SetName("Cylinder");
    return mesh;
}

std::shared_ptr<Mesh> Disc(float radius, int segments) {
    MeshBuilder builder;
    radius = NotNegative("Disc", "radius", radius);
    segments = Within("Disc", "segments", segments, 3, kMaxSegments);
    builder.AddDisc(Vec3(0.0f), kRight, kForward, radius, segments, kUp);
    return builder.Finish("Disc");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions) {
    MeshBuilder builder;
    // The minimum of 1 also keeps the uv division below from dividing by 0; it gives 4 vertices
    // and 2 triangles.
    subdivisions = Within("Plane", "subdivisions", subdivisions, 1, kMaxSubdivisions);
    width = std::fabs(width);  // a negative size would turn the plane over
    depth = std::fabs(depth);
    const int columns = subdivisions + 1;
    for (int j = 0; j < columns; ++j) {
        for (int i = 0; i < columns; ++i) {
            const Vec2 uv(static_cast<float>(i) / static_cast<float>(subdivisions),
                          static_cast<float>(j) / static_cast<float>(subdivisions));
            // Subtracting 0.5 centres the grid on the origin: a width of 10 runs from -5 to 5.
            builder.AddVertex({(uv.x - 0.5f) * width, 0.0f, (uv.y - 0.5f) * depth}, kUp, uv);
        }
    }
    const auto at = [&](int i, int j) { return static_cast<std::int32_t>(j * columns + i); };
    for (int j = 0; j < subdivisions; ++j) {
        for (int i = 0; i < subdivisions; ++i) {
            // Along +z then along +x: cross(+z, +x) = +y.
            builder.AddTriangle(at(i, j), at(i, j + 1), at(i + 1, j));
            builder.AddTriangle(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
        }
    }
    return builder.Finish("Plane");
}

// Upright in the xy plane and facing -z, so a camera looking along +z sees its front with u
// running to the right.
std::shared_ptr<Mesh> Quad(float width, float height) {
    MeshBuilder builder;
    const float w = std::fabs(width) * 0.5f, h = std::fabs(height) * 0.5f;
    const Vec3 n = -kForward;
    builder.AddVertex({-w, -h, 0.0f}, n, {0.0f, 0.0f});
    builder.AddVertex({-w, h, 0.0f}, n, {0.0f, 1.0f});
    builder.AddVertex({w, -h, 0.0f}, n, {1.0f, 0.0f});
    builder.AddVertex({w, h, 0.0f}, n, {1.0f, 1.0f});
    // Up then right: cross(+y, +x) = -z.
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(2, 1, 3);
    return builder.Finish("Quad");
}

}  // namespace engine::MeshGen
