/*
 * Reads the renderer's pixels back and writes them to a PNG at the given path. An empty read or a
 * failed encode is logged and returns false, and nothing is encoded without pixels.
 */
#include "backends/gles/Screenshot.h"

#include "engine/assets/ImageCodec.h"
#include "engine/core/Log.h"

namespace backends {

bool SaveScreenshot(engine::IRenderer& renderer, const std::string& path) {
    int width = 0, height = 0;
    const std::vector<std::uint8_t> pixels = renderer.ReadPixels(width, height);
    if (pixels.empty()) {
        engine::Log::Error("Screenshot " + path + ": no frame has been rendered");
        return false;
    }
    std::string error;
    if (!engine::EncodePng(path, width, height, pixels, error)) {
        engine::Log::Error("Screenshot " + error);
        return false;
    }
    engine::Log::Info("Screenshot saved: " + path);
    return true;
}

}  // namespace backends
