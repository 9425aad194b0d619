#pragma once
// Draws a pass's meshes: opaque ones front to back, blob shadows, transparent ones back to front,
// then outlines around the items that ask for one.
#include <memory>
#include <string>
#include <vector>

#include "backends/gles/MeshCache.h"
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
    void Draw(const engine::RenderPass& pass, const PixelRect& viewport, std::uint64_t frame);

private:
    struct Item {
        const engine::RenderMeshItem* source = nullptr;
        const GpuMesh* gpu = nullptr;
        SurfaceParams surface;
        float distance = 0.0f;
    };
    MeshPassDrawer(MeshCache& meshes, TextureCache& textures) : meshes_(meshes), textures_(textures) {}
    void DrawSurface(const Item& item, std::uint64_t frame);
    void DrawShadows(const std::vector<Item>& items, const engine::Mat4& viewProjection);
    void DrawOutlines(const std::vector<const Item*>& items, const engine::Mat4& viewProjection,
                      const PixelRect& viewport);

    MeshCache& meshes_;
    TextureCache& textures_;
    std::unique_ptr<ShaderProgram> surface_, outline_, shadow_;
    struct {
        GLint world, normalMatrix, viewProjection, color, emission, smoothness, lit, cameraPosition, ambient,
            lightCount, lightPosition, lightDirection, lightColor, lightCone, mainTex;
    } su_{};
    struct {
        GLint world, normalMatrix, viewProjection, halfViewport, widthPixels, color;
    } ou_{};
    struct {
        GLint viewProjection, center, radius, strength;
    } hu_{};
    GLuint emptyVertexArray_ = 0;
    std::vector<Item> opaque_, transparent_;
};

}  // namespace backends
