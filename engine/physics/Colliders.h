/*
 * Declares the concrete shapes behind Collider's ray cast and point test. Their dimensions are in
 * the local space of the transform, so its position, rotation and scale apply on top. Each
 * Describe calls the base version first and then adds the shape's own fields.
 */
#pragma once
// The collider shapes. A mesh collider refreshes its tree when its mesh changed (by revision),
// so a ray cast right after an in-place vertex edit sees the new surface.
#include <memory>

#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollisionTree.h"

namespace engine {

// Shares ownership of its mesh and holds a tree built from it. With no mesh, casts and point tests
// report false.
class MeshCollider : public Collider {
public:
    // The mesh may be edited in place through this pointer, since the next cast compares
    // revisions.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool ContainsPoint(const Vec3& worldPoint) const override;
    // Falls back to the transform's position without a mesh.
    Vec3 WorldCenter() const override;

    template <class B>
    static void Describe(B& t) {
        Collider::Describe(t);
        // Loading goes through SetSharedMesh instead of writing the field, so the tree is built
        // together with the mesh. If Read leaves the pointer null, the collider ends up without a
        // shape.
        t.Custom("sharedMesh", [](MeshCollider& c, const Json& j, LoadContext& ctx) {
            std::shared_ptr<Mesh> mesh;
            FieldCodec<std::shared_ptr<Mesh>>::Read(j, mesh, ctx);
            c.SetSharedMesh(mesh);
        });
    }

protected:
    bool RaycastLocal(const Ray& localRay, float maxT, ShapeHit& hit) override;

private:
    std::shared_ptr<Mesh> mesh_;
    // Keeps its own copies of vertices and indices, and has to be synced with mesh_ before a cast.
    MeshCollisionTree tree_;
};

class BoxCollider : public Collider {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    bool ContainsPoint(const Vec3& worldPoint) const override;
    // The centre is a local offset, so rotating or scaling the transform moves this point.
    Vec3 WorldCenter() const override { return transform()->TransformPoint(center); }

    template <class B>
    static void Describe(B& t) {
        Collider::Describe(t);
        t.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    }

protected:
    bool RaycastLocal(const Ray& localRay, float maxT, ShapeHit& hit) override;
};

class SphereCollider : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;
    bool ContainsPoint(const Vec3& worldPoint) const override;
    Vec3 WorldCenter() const override { return transform()->TransformPoint(center); }

    template <class B>
    static void Describe(B& t) {
        Collider::Describe(t);
        t.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
    }

protected:
    bool RaycastLocal(const Ray& localRay, float maxT, ShapeHit& hit) override;
};

class CapsuleCollider : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    // Passed unchecked to the capsule tests, so it should stay within these three values.
    int direction = 1;  // 0 x, 1 y, 2 z
    bool ContainsPoint(const Vec3& worldPoint) const override;
    Vec3 WorldCenter() const override { return transform()->TransformPoint(center); }

    template <class B>
    static void Describe(B& t) {
        Collider::Describe(t);
        t.Field("center", &CapsuleCollider::center).Field("radius", &CapsuleCollider::radius);
        t.Field("height", &CapsuleCollider::height).Field("direction", &CapsuleCollider::direction);
    }

protected:
    bool RaycastLocal(const Ray& localRay, float maxT, ShapeHit& hit) override;
};

}  // namespace engine
