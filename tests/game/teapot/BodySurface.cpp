/*
 * Searches all triangles of a body's mesh for the one closest to a world-space point, and reports
 * the distance to it and the direction it faces.
 */
#include "tests/game/teapot/BodySurface.h"

#include <limits>

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace teapot_test {

namespace {
using engine::Vec3;

// Closest point on triangle abc to p (the region tests of Ericson's Real-Time Collision Detection).
Vec3 ClosestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // The nearest point is on edge ab, at the fraction d1 / (d1 - d3) from a. With d1 = 1 and d3 =
    // -3 that is a quarter of the way to b.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // The three weights add up to the squared length of cross(ab, ac), so this division needs a
    // triangle with area.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}
}  // namespace

SurfacePoint NearestOnBody(const engine::GameObject& body, const Vec3& p) {
    // Without a mesh, or with no usable triangle, the result keeps an infinite distance and a zero
    // normal, so a check for closeness fails.
    SurfacePoint best{std::numeric_limits<float>::infinity(), Vec3(0.0f)};
    const auto* filter = body.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) return best;
    const engine::Mat4& toWorld = body.transform()->localToWorldMatrix();
    const auto& local = filter->sharedMesh->Vertices();
    std::vector<Vec3> world(local.size());
    // Vertices are transformed before measuring, since a scaled body would distort distances taken
    // in local space.
    for (std::size_t i = 0; i < local.size(); ++i) world[i] = engine::TransformPoint(toWorld, local[i]);
    const auto& tris = filter->sharedMesh->Triangles();
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vec3& a = world[static_cast<std::size_t>(tris[t])];
        const Vec3& b = world[static_cast<std::size_t>(tris[t + 1])];
        const Vec3& c = world[static_cast<std::size_t>(tris[t + 2])];
        const Vec3 face = glm::cross(b - a, c - a);
        if (glm::dot(face, face) <= 0.0f) continue;  // the rim's closing triangles have no area
        const float d = glm::distance(p, ClosestOnTriangle(p, a, b, c));
        // The strict comparison keeps the first triangle on a tie, as for a point nearest to a
        // shared edge. The normal follows the winding order of the indices.
        if (d < best.distance) best = {d, glm::normalize(face)};
    }
    return best;
}

}  // namespace teapot_test
