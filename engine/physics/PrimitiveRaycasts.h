#pragma once
// Ray casts and containment tests for the solid primitive colliders, in the collider's local
// space. A ray that starts inside a solid does not hit it; one that starts on its surface and
// heads in hits at t = 0. Containment counts the surface as inside.
#include "engine/math/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// Box centred on `center` with edge lengths `size` (signs ignored).
bool RaycastBox(const Vec3& center, const Vec3& size, const Ray& ray, float maxT, ShapeHit& out);
bool RaycastSphere(const Vec3& center, float radius, const Ray& ray, float maxT, ShapeHit& out);
// Capsule along local axis 0 (x), 1 (y) or 2 (z); any other value means y. `height` is the total
// length tip to tip; below 2 * radius the capsule is a sphere.
bool RaycastCapsule(const Vec3& center, float radius, float height, int axis, const Ray& ray, float maxT,
                    ShapeHit& out);

bool PointInBox(const Vec3& center, const Vec3& size, const Vec3& point);
bool PointInSphere(const Vec3& center, float radius, const Vec3& point);
bool PointInCapsule(const Vec3& center, float radius, float height, int axis, const Vec3& point);

}  // namespace engine
