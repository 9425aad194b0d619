#pragma once
// GPU copies of meshes, keyed by the mesh and refreshed when its revision moves on. Entries not
// drawn for a while are freed, so meshes the game throws away do not pile up.
#include <cstdint>
#include <unordered_map>

#include "backends/gles/Gl.h"
#include "engine/mesh/Mesh.h"

namespace backends {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::size_t vertexCapacity = 0;  // in vertices
    std::size_t indexCapacity = 0;   // in indices
    std::uint64_t revision = 0;
    std::uint64_t lastUsedFrame = 0;
    bool drawable = false;  // false for empty or broken meshes
};

class MeshCache {
public:
    explicit MeshCache(std::uint64_t keepUnusedFrames = 300) : keepUnusedFrames_(keepUnusedFrames) {}
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The uploaded mesh, refreshed if it changed; nullptr when there is nothing to draw.
    const GpuMesh* Get(const engine::Mesh& mesh, std::uint64_t frame);
    // Frees the mesh's GPU copy now.
    void Forget(const engine::Mesh& mesh);
    // Frees entries not used since `frame - keepUnusedFrames` (the cache's own span by default).
    void Collect(std::uint64_t frame) { Collect(frame, keepUnusedFrames_); }
    void Collect(std::uint64_t frame, std::uint64_t keepUnusedFrames);
    // Frees every entry.
    void Clear();

    std::size_t Size() const { return entries_.size(); }
    std::uint64_t Uploads() const { return uploads_; }

private:
    void Upload(const engine::Mesh& mesh, GpuMesh& gpu);

    std::unordered_map<const engine::Mesh*, GpuMesh> entries_;
    std::uint64_t keepUnusedFrames_;
    std::uint64_t uploads_ = 0;
};

}  // namespace backends
