#pragma once
#include <string>

#include "engine/render/RenderFrame.h"

namespace engine {

// Writes the renderer's last frame as a PNG; false (with a logged reason) when there is no frame or
// the file cannot be written.
bool SaveScreenshot(IRenderer& renderer, const std::string& path);

}  // namespace engine
