/*
 * Reads the last frame back from the renderer, encodes it to the given path and logs either
 * outcome.
 */
#include "engine/render/Screenshot.h"

#include "engine/assets/ImageCodec.h"
#include "engine/core/Log.h"

namespace engine {

bool SaveScreenshot(IRenderer& renderer, const std::string& path) {
    int width = 0, height = 0;
    const std::vector<std::uint8_t> pixels = renderer.ReadPixels(width, height);
    // Also taken when the renderer keeps no pixels, not only before the first frame.
    if (pixels.empty()) {
        Log::Error("Screenshot " + path + ": no frame has been rendered");
        return false;
    }
    std::string error;
    if (!EncodePng(path, width, height, pixels, error)) {
        Log::Error("Screenshot " + error);
        return false;
    }
    Log::Info("Screenshot saved: " + path);
    return true;
}

}  // namespace engine
