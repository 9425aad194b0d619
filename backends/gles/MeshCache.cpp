/*
 * Keeps one set of GL buffers per mesh address and uploads again when the mesh's revision differs
 * from the stored one. Get is the way in: it finds or creates the entry, stamps it with the frame
 * and calls Upload if needed. Collect later compares that stamp with the current frame to free
 * idle entries. Freeing uses the stored GL names and never follows the mesh pointer, but it does
 * need the GL context to be current.
 */
#include "backends/gles/MeshCache.h"

#include <vector>

#include "engine/core/Log.h"

namespace backends {
namespace {

struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// Entries that never reached the GPU hold name 0, which the delete calls ignore.
void Release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = GpuMesh{};
}

// Grows a buffer when needed, otherwise rewrites it in place.
void Fill(GLenum target, GLuint buffer, std::size_t& capacity, std::size_t count, std::size_t stride,
          const void* data) {
    glBindBuffer(target, buffer);
    const auto bytes = static_cast<GLsizeiptr>(count * stride);
    // Storage is also replaced when less than a quarter would be used: with a capacity of 1000,
    // 250 items are rewritten in place but 249 reallocate. A new buffer has capacity 0, so its
    // first fill takes this branch and gives it storage.
    if (count > capacity || count < capacity / 4) {
        glBufferData(target, bytes, data, GL_DYNAMIC_DRAW);
        capacity = count;
    } else {
        glBufferSubData(target, 0, bytes, data);
    }
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [mesh, gpu] : entries_) Release(gpu);
}

const GpuMesh* MeshCache::Get(const engine::Mesh& mesh, std::uint64_t frame) {
    // References into an unordered_map survive later insertions, so the returned pointer holds
    // while other meshes are fetched, until this entry is forgotten, collected or cleared.
    GpuMesh& gpu = entries_[&mesh];
    gpu.lastUsedFrame = frame;
    if (gpu.revision != mesh.Revision()) Upload(mesh, gpu);
    return gpu.drawable ? &gpu : nullptr;
}

void MeshCache::Upload(const engine::Mesh& source, GpuMesh& gpu) {
    // Recorded before the checks, so a broken mesh is examined and warned about once per revision,
    // not every frame.
    gpu.revision = source.Revision();
    gpu.drawable = false;
    const auto& triangles = source.Triangles();
    const std::size_t vertexCount = source.VertexCount();
    if (vertexCount == 0 || triangles.size() < 3) return;
    for (std::int32_t index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) {
            engine::Log::Warning("Mesh '" + source.Name() + "' has an index out of range; not drawn");
            return;
        }
    }
    // Meshes built without normals still get light: derive them from the triangles.
    const engine::Mesh* mesh = &source;
    // The source is const, so normals are computed on a copy.
    engine::Mesh withNormals;
    if (source.Normals().size() != vertexCount) {
        withNormals = source;
        withNormals.RecalculateNormals();
        mesh = &withNormals;
    }
    const auto& positions = mesh->Vertices();
    const auto& normals = mesh->Normals();
    const auto& uvs = mesh->Uvs();
    const bool hasUvs = uvs.size() == vertexCount;
    std::vector<Vertex> vertices(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const engine::Vec2 uv = hasUvs ? uvs[i] : engine::Vec2(0.0f);
        vertices[i] = {
            {positions[i].x, positions[i].y, positions[i].z}, {normals[i].x, normals[i].y, normals[i].z}, {uv.x, uv.y}};
    }

    // The attribute layout refers to the buffer by name, so it is set up once and stays valid when
    // Fill reallocates that buffer's storage.
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    } else {
        glBindVertexArray(gpu.vertexArray);
    }
    // The vertex array must still be bound here, because the index buffer binding is part of its
    // state.
    Fill(GL_ARRAY_BUFFER, gpu.vertexBuffer, gpu.vertexCapacity, vertexCount, sizeof(Vertex), vertices.data());
    Fill(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer, gpu.indexCapacity, triangles.size(), sizeof(std::int32_t),
         triangles.data());
    glBindVertexArray(0);
    // Rounds down to whole triangles: 7 indices draw 6.
    gpu.indexCount = static_cast<GLsizei>(triangles.size() / 3 * 3);
    gpu.drawable = true;
    ++uploads_;
}

void MeshCache::Forget(const engine::Mesh& mesh) {
    auto it = entries_.find(&mesh);
    if (it == entries_.end()) return;
    Release(it->second);
    entries_.erase(it);
}

void MeshCache::Clear() {
    for (auto& [mesh, gpu] : entries_) Release(gpu);
    entries_.clear();
}

void MeshCache::Collect(std::uint64_t frame, std::uint64_t keepUnusedFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Adding on this side avoids unsigned wrap-around in the first frames, when frame is
        // smaller than the span. Last used at 100 with a span of 300, an entry survives frame 400
        // and goes at 401.
        if (frame > it->second.lastUsedFrame + keepUnusedFrames) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backends
