#pragma once
// Bounding volume hierarchy over a mesh's triangles for nearest front-face ray hits in the mesh's
// local space. It keeps its own copy of positions and indices, so it stays valid while the mesh
// changes; Sync brings it up to date, and a vertex edit that keeps the triangle list only refits
// the boxes.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Ray.h"

namespace engine {

class MeshCollisionTree {
public:
    enum class SyncResult { Unchanged, Refitted, Rebuilt };

    MeshCollisionTree() = default;
    explicit MeshCollisionTree(const Mesh& mesh) { Rebuild(mesh); }

    // Full build (binned surface-area split, up to 4 triangles a leaf).
    void Rebuild(const Mesh& mesh);
    // Re-reads vertex positions and recomputes every box bottom-up, keeping the tree's shape.
    // Only valid when the mesh has the same triangle list as at the last build; when the vertex or
    // triangle count differs it rebuilds instead.
    void Refit(const Mesh& mesh);
    // Nothing when the mesh's revision is the one last seen; a refit when only positions changed
    // (same vertex count, same triangle list); a rebuild otherwise, or when refitting has
    // stretched the boxes so far that casts would get markedly slower.
    SyncResult Sync(const Mesh& mesh);

    // Nearest front-face hit with t in [0, maxT] (maxT may be infinite).
    bool Raycast(const Ray& ray, float maxT, ShapeHit& out) const;

    bool Empty() const { return nodes_.empty(); }
    std::size_t TriangleCount() const { return corners_.size(); }
    std::size_t NodeCount() const { return nodes_.size(); }
    // Box around every triangle the tree holds (empty at the origin when it holds none).
    Bounds GetBounds() const;
    // The mesh revision the tree reflects.
    std::uint64_t MeshRevision() const { return revision_; }

private:
    struct Node {
        Vec3 min;
        std::int32_t first;  // leaf: first slot in corners_; inner: index of the left child
        Vec3 max;
        std::int32_t count;  // leaf: triangle count; inner: 0 (right child = first + 1)
    };
    struct Corners {
        std::int32_t a, b, c;
    };

    // Recomputes every box from vertices_ and returns the surface-area cost of walking the tree,
    // relative to its root box, which Sync compares with the cost at build time.
    float RefitBounds();

    std::vector<Node> nodes_;
    std::vector<Corners> corners_;           // per slot, in tree order
    std::vector<std::int32_t> triangleIds_;  // per slot: the mesh's triangle number
    // Refit order: every leaf, with the distinct vertices its triangles use (so each is read once
    // a leaf, not once a corner), then the inner nodes children first.
    struct Leaf {
        std::int32_t node, firstVertex, vertexCount;
    };
    std::vector<Leaf> leaves_;
    std::vector<std::int32_t> leafVertexIds_;
    std::vector<std::int32_t> innerNodes_;
    std::vector<Vec3> vertices_;         // the mesh's positions at the last build or refit
    std::vector<std::int32_t> indices_;  // the mesh's index list at the last build
    std::uint64_t revision_ = 0;
    float builtCost_ = 0.0f;
};

}  // namespace engine
