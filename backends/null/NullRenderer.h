#pragma once
#include "engine/render/RenderFrame.h"

namespace backends {

// Headless rendering: keeps the last frame's description so tests can look at what would be drawn.
class NullRenderer : public engine::IRenderer {
public:
    void Render(const engine::RenderFrame& frame) override;
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) override;

    int FramesRendered() const { return frames_; }
    std::size_t LastMeshCount() const { return lastMeshes_; }
    std::size_t LastUiCount() const { return lastUi_; }

private:
    int frames_ = 0;
    std::size_t lastMeshes_ = 0;
    std::size_t lastUi_ = 0;
};

}  // namespace backends
