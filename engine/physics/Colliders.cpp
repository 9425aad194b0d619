/*
 * Answers ray casts and point tests for the mesh, box, sphere and capsule colliders in local
 * space. The three primitives hand their fields to shared shape functions, while the mesh collider
 * casts against a tree that it builds from its mesh and brings up to date before each cast.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/PrimitiveRaycasts.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Starts from an empty tree, so a null mesh leaves no triangles of the old one behind.
    tree_ = MeshCollisionTree();
    if (mesh_) tree_.Rebuild(*mesh_);
}

bool MeshCollider::RaycastLocal(const Ray& localRay, float maxT, ShapeHit& hit) {
    if (!mesh_) return false;
    // The mesh may have been edited since the last cast; with an unchanged revision this returns
    // at once.
    tree_.Sync(*mesh_);
    return tree_.Raycast(localRay, maxT, hit);
}

bool MeshCollider::ContainsPoint(const Vec3& worldPoint) const {
    if (!mesh_) return false;
    const Vec3 p = transform()->InverseTransformPoint(worldPoint);
    // Tests the bounding box, not the surface, so a point in the hollow of a cup counts as inside.
    const Bounds& b = mesh_->GetBounds();
    return glm::all(glm::greaterThanEqual(p, b.min)) && glm::all(glm::lessThanEqual(p, b.max));
}

Vec3 MeshCollider::WorldCenter() const {
    return mesh_ ? transform()->TransformPoint(mesh_->GetBounds().Center()) : transform()->position();
}

bool BoxCollider::RaycastLocal(const Ray& r, float maxT, ShapeHit& hit) {
    return RaycastBox(center, size, r, maxT, hit);
}
bool BoxCollider::ContainsPoint(const Vec3& p) const {
    return PointInBox(center, size, transform()->InverseTransformPoint(p));
}

bool SphereCollider::RaycastLocal(const Ray& r, float maxT, ShapeHit& hit) {
    return RaycastSphere(center, radius, r, maxT, hit);
}
bool SphereCollider::ContainsPoint(const Vec3& p) const {
    return PointInSphere(center, radius, transform()->InverseTransformPoint(p));
}

bool CapsuleCollider::RaycastLocal(const Ray& r, float maxT, ShapeHit& hit) {
    return RaycastCapsule(center, radius, height, direction, r, maxT, hit);
}
bool CapsuleCollider::ContainsPoint(const Vec3& p) const {
    return PointInCapsule(center, radius, height, direction, transform()->InverseTransformPoint(p));
}

}  // namespace engine
