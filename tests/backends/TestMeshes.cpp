/*
 * Builds test meshes from formulas and small point lists. The pot and the sphere are only
 * profiles, handed to LatheMesh, which spins them about the y axis; the pot's profile is first
 * smoothed by a spline. The ground and the quad are written out as four corners and two triangles.
 * All of them follow one winding rule, (v1 - v0) x (v2 - v0) pointing out of the visible face, so
 * changing the order of corners or profile points turns a surface inside out.
 */
#include "tests/backends/TestMeshes.h"

#include <algorithm>
#include <cmath>

namespace backends::testing {

std::shared_ptr<engine::Mesh> LatheMesh(const std::vector<engine::Vec2>& profile, int segments) {
    // Rings share their first and last column, so normals are smooth all the way round.
    std::vector<engine::Vec3> vertices;
    std::vector<std::int32_t> triangles;
    const int rings = static_cast<int>(profile.size());
    // Vertex j of ring i is stored at i * segments + j, which the index lambda below relies on. A
    // profile point of radius 0 still gets a full ring of coinciding vertices, so one triangle of
    // each quad there has no area.
    for (const engine::Vec2& p : profile)
        for (int j = 0; j < segments; ++j) {
            const float a = 2.0f * engine::kPi * static_cast<float>(j) / static_cast<float>(segments);
            vertices.push_back({p.x * std::cos(a), p.y, p.x * std::sin(a)});
        }
    // The remainder closes the seam: with 64 segments, column 64 is column 0 again.
    auto index = [&](int ring, int j) { return ring * segments + (j % segments); };
    for (int i = 0; i + 1 < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // Front faces are those (v1 - v0) x (v2 - v0) points out of; here that is away from the axis.
            triangles.insert(triangles.end(), {index(i, j), index(i + 1, j), index(i, j + 1)});
            triangles.insert(triangles.end(), {index(i + 1, j), index(i + 1, j + 1), index(i, j + 1)});
        }
    auto mesh = std::make_shared<engine::Mesh>("lathe");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    // Normals and bounds are derived from the mesh data, so the vertices and triangles have to be
    // set first.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

namespace {

// Catmull-Rom through the control points, `steps` pieces between each pair.
std::vector<engine::Vec2> SmoothProfile(const std::vector<engine::Vec2>& points, int steps) {
    // The result has (n - 1) * steps + 1 points, so the pot's 16 control points at 4 steps become
    // 61 rings. The list must not be empty, because its last point is read below. At both ends the
    // missing neighbour is replaced by the end point itself.
    std::vector<engine::Vec2> out;
    const int n = static_cast<int>(points.size());
    for (int i = 0; i + 1 < n; ++i) {
        const engine::Vec2 p0 = points[static_cast<std::size_t>(std::max(i - 1, 0))];
        const engine::Vec2 p1 = points[static_cast<std::size_t>(i)];
        const engine::Vec2 p2 = points[static_cast<std::size_t>(i + 1)];
        const engine::Vec2 p3 = points[static_cast<std::size_t>(std::min(i + 2, n - 1))];
        // t stops short of 1 because the next span starts with that point; a doubled point would
        // split the smooth surface there.
        for (int k = 0; k < steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const float t2 = t * t, t3 = t2 * t;
            // At t = 0 this is exactly p1. Halfway along the pot's first span, from (0, 0) to
            // (0.30, 0), it gives (0.1425, -0.0025), so the curve can stray slightly beyond its
            // control points.
            out.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                  (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
        }
    }
    out.push_back(points.back());
    // A spline overshoot near the axis could make a radius negative, which would put that ring's
    // vertices on the opposite side.
    for (auto& p : out) p.x = std::max(p.x, 0.0f);
    return out;
}

}  // namespace

std::shared_ptr<engine::Mesh> PotMesh(int segments) {
    return LatheMesh(SmoothProfile({{0.0f, 0.0f},
                                    {0.30f, 0.0f},
                                    {0.42f, 0.04f},
                                    {0.55f, 0.16f},
                                    {0.62f, 0.34f},
                                    {0.60f, 0.52f},
                                    {0.52f, 0.68f},
                                    {0.38f, 0.80f},
                                    {0.30f, 0.86f},
                                    {0.33f, 0.88f},
                                    {0.30f, 0.92f},
                                    {0.18f, 0.98f},
                                    {0.07f, 1.01f},
                                    {0.08f, 1.05f},
                                    {0.06f, 1.10f},
                                    {0.0f, 1.11f}},
                                   4),
                     segments);
}

std::shared_ptr<engine::Mesh> SphereMesh(int segments) {
    std::vector<engine::Vec2> profile;
    const int rings = segments / 2;
    for (int i = 0; i <= rings; ++i) {
        // The angle climbs from -90 to +90 degrees, giving the bottom-first order LatheMesh needs
        // for outward faces. With 32 segments there are 16 steps of 11.25 degrees, hence 17 rings.
        const float a = engine::kPi * static_cast<float>(i) / static_cast<float>(rings) - engine::kPi * 0.5f;
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    return LatheMesh(profile, segments);
}

std::shared_ptr<engine::Mesh> GroundMesh(float half) {
    auto mesh = std::make_shared<engine::Mesh>("ground");
    mesh->SetVertices({{-half, 0.0f, -half}, {-half, 0.0f, half}, {half, 0.0f, half}, {half, 0.0f, -half}});
    mesh->SetNormals({engine::kUp, engine::kUp, engine::kUp, engine::kUp});
    mesh->SetUvs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    // For the first triangle the cross product is (0, 4 * half * half, 0), which agrees with the
    // upward normals set by hand.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> QuadMesh(float half) {
    auto mesh = std::make_shared<engine::Mesh>("quad");
    const engine::Vec3 n{0.0f, 0.0f, -1.0f};
    mesh->SetVertices({{-half, -half, 0.0f}, {-half, half, 0.0f}, {half, half, 0.0f}, {half, -half, 0.0f}});
    mesh->SetNormals({n, n, n, n});
    mesh->SetUvs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    // Here the same index order gives a cross product along -z, because the corners go up the left
    // side first and then across.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace backends::testing
