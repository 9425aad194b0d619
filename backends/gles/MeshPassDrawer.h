#pragma once
// Draws a pass's meshes in two halves around the background: opaque ones front to back first, their
// depth alone before their colour (so the background and hidden surfaces cost nothing where they
// cover, and a software rasteriser lights each pixel once), then blob shadows,
// transparent ones back to front and outlines around the items that ask for one.
#include <memory>
#include <string>
#include <vector>

#include "backends/gles/LightUniforms.h"
#include "backends/gles/MeshCache.h"
#include "backends/gles/MeshPrograms.h"
#include "backends/gles/PixelRect.h"
#include "backends/gles/ShaderProgram.h"
#include "backends/gles/SurfaceParams.h"
#include "backends/gles/TextureCache.h"
#include "engine/render/RenderFrame.h"

namespace backends {

class MeshPassDrawer {
public:
    static std::unique_ptr<MeshPassDrawer> Create(MeshCache& meshes, TextureCache& textures, std::string& error);
    ~MeshPassDrawer();

    // Expects depth testing set up by the caller's clear; leaves blending off and depth writes on.
    void DrawOpaque(const engine::RenderPass& pass, std::uint64_t frame);
    // The rest of the pass last drawn opaque.
    void DrawRest(const engine::RenderPass& pass, const PixelRect& viewport, std::uint64_t frame);
    int ProgramsBuilt() const { return programs_->Built(); }

private:
    struct Item {
        const engine::RenderMeshItem* source = nullptr;
        const GpuMesh* gpu = nullptr;
        SurfaceParams surface;
        float distance = 0.0f;
        LightUniforms lights;
    };
    MeshPassDrawer(MeshCache& meshes, TextureCache& textures) : meshes_(meshes), textures_(textures) {}
    void DrawDepth(const std::vector<Item>& items);
    void DrawSurface(const Item& item, const engine::RenderPass& pass, std::uint64_t frame);
    void DrawShadows(const std::vector<Item>& items, const engine::Mat4& viewProjection);
    void DrawOutlines(const std::vector<const Item*>& items, const engine::Mat4& viewProjection,
                      const PixelRect& viewport);

    MeshCache& meshes_;
    TextureCache& textures_;
    std::unique_ptr<MeshPrograms> programs_;
    std::unique_ptr<ShaderProgram> outline_, shadow_, depth_;
    struct {
        GLint world, viewProjection;
    } du_{};
    struct {
        GLint world, normalMatrix, viewProjection, halfViewport, widthPixels, color;
    } ou_{};
    struct {
        GLint viewProjection, center, radius, strength;
    } hu_{};
    GLuint emptyVertexArray_ = 0;
    std::uint64_t passStamp_ = 0;
    engine::Mat4 viewProjection_{1.0f};
    std::vector<Item> opaque_, transparent_;
    std::vector<const Item*> outlined_;
};

}  // namespace backends
