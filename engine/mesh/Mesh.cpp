/*
 * Stores mesh arrays and derives normals and bounds from them. Replacing an array takes a new
 * revision but does not update the bounds, so call RecalculateBounds after changing vertices.
 */
#include "engine/mesh/Mesh.h"

#include <atomic>

namespace engine {

// One counter serves all meshes, so separate edits of two meshes never draw the same number; it is
// atomic so that threads can share it.
std::uint64_t Mesh::NextRevision() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    vertices_ = std::move(vertices);
    MarkChanged();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    normals_ = std::move(normals);
    MarkChanged();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    uvs_ = std::move(uvs);
    MarkChanged();
}

void Mesh::SetTriangles(std::vector<std::int32_t> triangles) {
    triangles_ = std::move(triangles);
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(vertices_.size(), Vec3(0.0f));
    const std::size_t n = vertices_.size();
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const auto a = static_cast<std::size_t>(triangles_[t]);
        const auto b = static_cast<std::size_t>(triangles_[t + 1]);
        const auto c = static_cast<std::size_t>(triangles_[t + 2]);
        // A negative index becomes a huge unsigned value, so this one test catches both ends.
        if (a >= n || b >= n || c >= n) continue;
        // The cross product's length is twice the triangle's area, which provides the weighting.
        const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& v : normals) {
        const float len = glm::length(v);
        // Unused vertices keep a zero normal.
        v = len > 0.0f ? v / len : Vec3(0.0f);
    }
    normals_ = std::move(normals);
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box.
    bounds_.min = bounds_.max = vertices_.front();
    for (const auto& v : vertices_) bounds_.Encapsulate(v);
}

}  // namespace engine
