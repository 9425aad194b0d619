/*
 * Gathers vertex attributes and indices in parallel arrays, then moves them into a new Mesh.
 * AddVertex returns the index that AddTriangle expects, and AddDisc is built from both.
 */
#include "engine/mesh/MeshBuilder.h"

#include <cmath>

namespace engine {

std::int32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    vertices_.push_back(position);
    normals_.push_back(normal);
    uvs_.push_back(uv);
    return static_cast<std::int32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
    triangles_.push_back(a);
    triangles_.push_back(b);
    triangles_.push_back(c);
}

// Adds segments + 1 vertices and segments triangles. The ring is a circle of the given radius when
// u and v are perpendicular unit vectors; facing must not be zero.
void MeshBuilder::AddDisc(const Vec3& center, const Vec3& u, const Vec3& v, float radius, int segments,
                          const Vec3& facing) {
    const Vec3 normal = glm::normalize(facing);
    const std::int32_t centerIndex = AddVertex(center, normal, Vec2(0.5f));
    for (int k = 0; k < segments; ++k) {
        const float angle = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(segments);
        const float c = std::cos(angle), s = std::sin(angle);
        AddVertex(center + radius * (c * u + s * v), normal, Vec2(0.5f + 0.5f * c, 0.5f + 0.5f * s));
    }
    // Going round from u towards v turns about cross(u, v); wind the other way when that faces back.
    const bool forward = glm::dot(glm::cross(u, v), normal) > 0.0f;
    for (int k = 0; k < segments; ++k) {
        const std::int32_t a = centerIndex + 1 + k;
        // The modulo closes the ring: with 8 segments, k = 7 joins the eighth ring vertex to the
        // first.
        const std::int32_t b = centerIndex + 1 + (k + 1) % segments;
        if (forward)
            AddTriangle(centerIndex, a, b);
        else
            AddTriangle(centerIndex, b, a);
    }
}

std::shared_ptr<Mesh> MeshBuilder::Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetUvs(std::move(uvs_));
    mesh->SetTriangles(std::move(triangles_));
    // Setting the vertices does not compute bounds, so this must follow it.
    mesh->RecalculateBounds();
    // Leaves the builder empty, so the next mesh starts again at index 0.
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    triangles_.clear();
    return mesh;
}

}  // namespace engine
