#pragma once
// A small frame that draws every program in every state a game frame puts it in: each prepared
// light count, with and without a texture, opaque and blended, unlit and additive surfaces,
// outlines, blob shadows, particles, an image effect, the gradient, UI images and text. A software
// rasteriser compiles its code for a program and state the first time they draw together, so
// drawing this once while the renderer starts keeps that work out of the game's frames.
#include <memory>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace backends {

class WarmUpFrame {
public:
    WarmUpFrame();
    const engine::RenderFrame& Frame() const { return frame_; }
    const std::vector<std::shared_ptr<engine::Mesh>>& Meshes() const { return meshes_; }
    const std::vector<std::shared_ptr<engine::Texture>>& Textures() const { return textures_; }

private:
    std::vector<std::shared_ptr<engine::Mesh>> meshes_;
    std::vector<std::shared_ptr<engine::Texture>> textures_;
    std::vector<std::unique_ptr<engine::Material>> materials_;
    engine::RenderFrame frame_;
};

}  // namespace backends
