#pragma once
// Mesh data as the game edits it: vertex, normal, uv and index arrays with bounds. Every edit bumps
// `Revision()` so that colliders and the renderer know to refresh what they derived from it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<Vec3>& Normals() const { return normals_; }
    const std::vector<Vec2>& Uvs() const { return uvs_; }
    const std::vector<std::int32_t>& Triangles() const { return triangles_; }

    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    // Indices, three per triangle; each must be below the vertex count.
    void SetTriangles(std::vector<std::int32_t> triangles);

    // Per-vertex normals from the triangles that use each vertex (area weighted, then normalised).
    // Vertices that share a position but not an index keep separate normals.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }

    std::size_t VertexCount() const { return vertices_.size(); }
    std::size_t TriangleCount() const { return triangles_.size() / 3; }

    // Changes on every edit; derived data (collider trees, GPU buffers) compares against it.
    std::uint64_t Revision() const { return revision_; }
    void MarkChanged() { revision_ = NextRevision(); }

private:
    static std::uint64_t NextRevision();

    std::string name_;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<std::int32_t> triangles_;
    Bounds bounds_;
    std::uint64_t revision_ = NextRevision();
};

}  // namespace engine
