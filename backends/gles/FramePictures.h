#pragma once
// The pictures a frame draws for the first time, read from their files side by side before the
// frame starts rather than one after another as each is drawn.
#include "backends/gles/TextureCache.h"
#include "engine/render/RenderFrame.h"

namespace backends {

void ReadNewPicturesTogether(const engine::RenderFrame& frame, const TextureCache& textures);

}  // namespace backends
