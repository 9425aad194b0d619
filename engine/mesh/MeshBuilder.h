#pragma once
// Collects vertices and triangles while a generator runs, then hands them over as a Mesh.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/mesh/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    std::int32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
    void AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c);
    // A flat disc (centre plus a ring in the plane of `u` and `v`) whose front faces `facing`,
    // with uvs mapping the disc onto the unit square.
    void AddDisc(const Vec3& center, const Vec3& u, const Vec3& v, float radius, int segments, const Vec3& facing);

    std::size_t VertexCount() const { return vertices_.size(); }

    // The finished mesh, bounds included.
    std::shared_ptr<Mesh> Finish(std::string name);

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<std::int32_t> triangles_;
};

}  // namespace engine
