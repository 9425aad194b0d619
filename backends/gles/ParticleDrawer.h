/*
 * Declares a drawer that is obtained through Create and then given each render pass through Draw;
 * it owns its program and GL buffers, and keeps its CPU arrays between batches to avoid
 * reallocating them.
 */
#pragma once
// Particles as camera-facing quads built on the CPU each frame: textured, or a soft round dot.
#include <memory>
#include <string>
#include <vector>

#include "backends/gles/ShaderProgram.h"
#include "backends/gles/TextureCache.h"
#include "engine/render/RenderFrame.h"

namespace backends {

class ParticleDrawer {
public:
    static std::unique_ptr<ParticleDrawer> Create(TextureCache& textures, std::string& error);
    ~ParticleDrawer();

    void Draw(const engine::RenderPass& pass, std::uint64_t frame);

private:
    // Uploaded as raw bytes, so the field order and sizes must match the attribute setup in
    // Create: uv starts at byte 12, color at 20, and a vertex takes 24.
    struct Vertex {
        float position[3];
        float uv[2];
        std::uint8_t color[4];
    };
    explicit ParticleDrawer(TextureCache& textures) : textures_(textures) {}
    void DrawBatch(const engine::RenderParticleBatch& batch, const engine::RenderCamera& camera, std::uint64_t frame);

    // Held by reference, so the cache must outlive the drawer.
    TextureCache& textures_;
    std::unique_ptr<ShaderProgram> program_;
    GLint viewProjection_ = -1, hasTexture_ = -1, texture_ = -1;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    // Counted in vertices and quads, not bytes; 0 forces an allocation on the first batch.
    std::size_t vertexCapacity_ = 0, quadCapacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::size_t> order_;
};

}  // namespace backends
