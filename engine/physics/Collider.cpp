/*
 * Answers world-space ray casts by moving the ray into the collider's local space, asking the
 * derived shape through RaycastLocal, and moving the hit back. Enabling and disabling add the
 * collider to and remove it from the current engine's physics.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"

namespace engine {

bool Collider::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) {
    const Mat4& toWorld = transform()->localToWorldMatrix();
    const Mat4 toLocal = glm::inverse(toWorld);
    Ray local{TransformPoint(toLocal, origin), engine::TransformDirection(toLocal, direction)};
    ShapeHit sh;
    // The local ray keeps the world parameter: t along it is the world distance (unit direction).
    if (!RaycastLocal(local, maxDistance, sh)) return false;
    hit.point = TransformPoint(toWorld, sh.point);
    hit.distance = glm::length(hit.point - origin);
    // Checked again on the measured world distance, which rounding can push past the limit. By now
    // hit has been partly written, so its contents count only when the result is true.
    if (hit.distance > maxDistance) return false;
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1) a
    // normal along (1, 1, 0) turns to (0.5, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    const Vec3 n = normalMatrix * sh.normal;
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : n;
    hit.collider = this;
    hit.triangleIndex = sh.triangle;
    return true;
}

Vec3 Collider::WorldCenter() const { return transform()->position(); }

void Collider::OnEnable() {
    // Without a current engine there is nothing to register with, and the call does nothing.
    if (auto* e = Engine::TryCurrent()) e->GetPhysics().Register(this);
}

void Collider::OnDisable() {
    if (auto* e = Engine::TryCurrent()) e->GetPhysics().Unregister(this);
}

}  // namespace engine
