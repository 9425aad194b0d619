#pragma once
// The one ray/triangle test that the collision tree and the brute-force reference share, so both
// agree on every hit. Front faces only: the front is where cross(v1 - v0, v2 - v0) points.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// Slack on the barycentric range so that a ray through a shared edge cannot slip between the two
// triangles through rounding. The collision tree pads its boxes to match.
inline constexpr float kTriangleEdgeSlack = 1e-5f;

// Zero area, or so thin that its plane is only rounding noise.
inline bool IsDegenerateTriangle(const Vec3& e1, const Vec3& e2) {
    const Vec3 n = glm::cross(e1, e2);
    const float nn = glm::dot(n, n);
    return !(nn > 1e-12f * glm::dot(e1, e1) * glm::dot(e2, e2));
}

// The corners of a mesh's triangle number `triangle`; false when an index is out of range.
inline bool MeshTriangleCorners(const std::vector<Vec3>& vertices, const std::vector<std::int32_t>& indices,
                                std::size_t triangle, std::int32_t corners[3]) {
    const auto n = static_cast<std::int64_t>(vertices.size());
    for (std::size_t k = 0; k < 3; ++k) {
        corners[k] = indices[triangle * 3 + k];
        if (corners[k] < 0 || corners[k] >= n) return false;
    }
    return true;
}

// Moller-Trumbore with back faces and degenerate triangles culled. On a hit within [0, maxT]
// fills t and the barycentric weights (u for v1, v for v2) and returns true.
inline bool IntersectFrontTriangle(const Ray& ray, const Vec3& v0, const Vec3& v1, const Vec3& v2, float maxT, float& t,
                                   float& u, float& v) {
    const Vec3 e1 = v1 - v0;
    const Vec3 e2 = v2 - v0;
    const Vec3 p = glm::cross(ray.direction, e2);
    // det = -dot(direction, cross(e1, e2)): positive exactly when the ray meets the front.
    const float det = glm::dot(e1, p);
    if (!(det > 0.0f)) return false;
    const float slack = kTriangleEdgeSlack * det;
    const Vec3 s = ray.origin - v0;
    const float du = glm::dot(s, p);
    if (du < -slack || du > det + slack) return false;
    const Vec3 q = glm::cross(s, e1);
    const float dv = glm::dot(ray.direction, q);
    if (dv < -slack || du + dv > det + slack) return false;
    const float dt = glm::dot(e2, q);
    if (dt < 0.0f) return false;
    const float invDet = 1.0f / det;
    const float hitT = dt * invDet;
    if (!(hitT <= maxT)) return false;
    // Checked last: it is dear, and only a ray that got this far needs it. A near-flat triangle
    // can pass the tests above on rounding noise alone.
    if (IsDegenerateTriangle(e1, e2)) return false;
    t = hitT;
    u = du * invDet;
    v = dv * invDet;
    return true;
}

// Fills a mesh hit from the triangle test's results.
inline void FillTriangleHit(const Ray& ray, const Vec3& v0, const Vec3& v1, const Vec3& v2, int triangle, float t,
                            float u, float v, ShapeHit& out) {
    out.t = t;
    out.point = ray.At(t);
    out.normal = glm::normalize(glm::cross(v1 - v0, v2 - v0));
    out.triangle = triangle;
    out.barycentric = Vec3(1.0f - u - v, u, v);
}

}  // namespace engine
