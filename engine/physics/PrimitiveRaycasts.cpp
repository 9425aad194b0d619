#include "engine/physics/PrimitiveRaycasts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Entry parameter of a ray into a round shape, given the origin's offset m from the shape's
// centre (or axis) and the direction d, both with any component along a cylinder's axis removed.
// False when the origin is inside, when the ray heads away, or when it passes by.
bool EnterRound(const Vec3& m, const Vec3& d, float radius, float& t) {
    const float a = glm::dot(d, d);
    if (!(a > 0.0f)) return false;
    const float rr = radius * radius;
    const float c = glm::dot(m, m) - rr;
    if (c < 0.0f) return false;
    const float b = glm::dot(m, d);
    if (b >= 0.0f) return false;
    // Discriminant from the closest approach, which keeps its precision for far-away origins.
    const Vec3 closest = m - (b / a) * d;
    const float disc = rr - glm::dot(closest, closest);
    if (disc < 0.0f) return false;
    // The near root as c / q avoids cancelling -b against the square root.
    const float q = -b + std::sqrt(a * disc);
    t = q > 0.0f ? c / q : 0.0f;
    return true;
}

Vec3 AxisVector(int axis) {
    Vec3 v(0.0f);
    v[axis >= 0 && axis <= 2 ? axis : 1] = 1.0f;
    return v;
}

struct Segment {
    Vec3 a, b;
};

Segment CapsuleSegment(const Vec3& center, float radius, float height, int axis) {
    const float half = std::max(height * 0.5f - radius, 0.0f);
    const Vec3 offset = AxisVector(axis) * half;
    return {center - offset, center + offset};
}

Vec3 ClosestOnSegment(const Segment& s, const Vec3& p) {
    const Vec3 ab = s.b - s.a;
    const float len2 = glm::dot(ab, ab);
    if (!(len2 > 0.0f)) return s.a;
    const float k = std::clamp(glm::dot(p - s.a, ab) / len2, 0.0f, 1.0f);
    return s.a + ab * k;
}

void FillHit(const Ray& ray, float t, const Vec3& normal, ShapeHit& out) {
    out.t = t;
    out.point = ray.At(t);
    out.normal = normal;
    out.triangle = -1;
    out.barycentric = Vec3(0.0f);
}

}  // namespace

bool RaycastBox(const Vec3& center, const Vec3& size, const Ray& ray, float maxT, ShapeHit& out) {
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 lo = center - half;
    const Vec3 hi = center + half;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int a = 0; a < 3; ++a) {
        const float d = ray.direction[a];
        const float o = ray.origin[a];
        if (d == 0.0f) {
            if (o < lo[a] || o > hi[a]) return false;
            continue;
        }
        float t0 = (lo[a] - o) / d;
        float t1 = (hi[a] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = a;
        }
        exit = std::min(exit, t1);
    }
    // enter < 0 means the origin is inside (or the box lies behind it).
    if (enterAxis < 0 || enter > exit || enter < 0.0f || !(enter <= maxT)) return false;
    Vec3 normal(0.0f);
    normal[enterAxis] = ray.direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    FillHit(ray, enter, normal, out);
    // Put the point exactly on the face it entered through.
    out.point[enterAxis] = normal[enterAxis] < 0.0f ? lo[enterAxis] : hi[enterAxis];
    return true;
}

bool RaycastSphere(const Vec3& center, float radius, const Ray& ray, float maxT, ShapeHit& out) {
    if (!(radius > 0.0f)) return false;
    float t;
    if (!EnterRound(ray.origin - center, ray.direction, radius, t) || !(t <= maxT)) return false;
    FillHit(ray, t, glm::normalize(ray.At(t) - center), out);
    return true;
}

bool RaycastCapsule(const Vec3& center, float radius, float height, int axis, const Ray& ray, float maxT,
                    ShapeHit& out) {
    if (!(radius > 0.0f)) return false;
    const Segment seg = CapsuleSegment(center, radius, height, axis);
    const Vec3 toOrigin = ray.origin - ClosestOnSegment(seg, ray.origin);
    if (glm::dot(toOrigin, toOrigin) < radius * radius) return false;

    // The capsule is the union of its two end spheres and the cylinder between them; from outside,
    // the first of their entries is the capsule's.
    float best = maxT;
    bool found = false;
    Vec3 normalCenter(0.0f);  // the point on the axis the normal points away from
    for (const Vec3& end : {seg.a, seg.b}) {
        float t;
        if (EnterRound(ray.origin - end, ray.direction, radius, t) && t <= best) {
            best = t;
            found = true;
            normalCenter = end;
        }
    }
    const Vec3 ab = seg.b - seg.a;
    const float length = glm::length(ab);
    if (length > 0.0f) {
        const Vec3 u = ab / length;
        const Vec3 m = ray.origin - seg.a;
        const Vec3 mFlat = m - u * glm::dot(m, u);
        const Vec3 dFlat = ray.direction - u * glm::dot(ray.direction, u);
        float t;
        // An origin inside the infinite cylinder but past an end reaches an end sphere first.
        if (EnterRound(mFlat, dFlat, radius, t) && t <= best) {
            const float along = glm::dot(m + ray.direction * t, u);
            if (along >= 0.0f && along <= length) {
                best = t;
                found = true;
                normalCenter = seg.a + u * along;
            }
        }
    }
    if (!found) return false;
    const Vec3 normal = ray.At(best) - normalCenter;
    const float len = glm::length(normal);
    FillHit(ray, best, len > 0.0f ? normal / len : -glm::normalize(ray.direction), out);
    return true;
}

bool PointInBox(const Vec3& center, const Vec3& size, const Vec3& point) {
    const Vec3 d = glm::abs(point - center);
    const Vec3 half = glm::abs(size) * 0.5f;
    return d.x <= half.x && d.y <= half.y && d.z <= half.z;
}

bool PointInSphere(const Vec3& center, float radius, const Vec3& point) {
    const Vec3 d = point - center;
    return radius >= 0.0f && glm::dot(d, d) <= radius * radius;
}

bool PointInCapsule(const Vec3& center, float radius, float height, int axis, const Vec3& point) {
    if (radius < 0.0f) return false;
    const Vec3 d = point - ClosestOnSegment(CapsuleSegment(center, radius, height, axis), point);
    return glm::dot(d, d) <= radius * radius;
}

}  // namespace engine
