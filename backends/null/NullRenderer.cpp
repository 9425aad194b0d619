/*
 * Counts the meshes of all passes and the UI items of the latest frame, and answers pixel reads
 * with an empty 0 by 0 image.
 */
#include "backends/null/NullRenderer.h"

namespace backends {

void NullRenderer::Render(const engine::RenderFrame& frame) {
    ++frames_;
    lastMeshes_ = 0;
    for (const auto& pass : frame.passes) lastMeshes_ += pass.meshes.size();
    lastUi_ = frame.ui.size();
}

std::vector<std::uint8_t> NullRenderer::ReadPixels(int& width, int& height) {
    width = height = 0;
    return {};
}

}  // namespace backends
