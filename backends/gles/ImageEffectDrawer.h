#pragma once
// Draws a pass rendered offscreen back onto the frame through the camera's image effect material.
// Material properties read: "_Color" tint (multiplied in, its alpha is the tint's strength),
// "_Saturation" (1 = unchanged, 0 = grey), "_Brightness" (1), "_Contrast" (1), "_Vignette"
// (0 = none, 1 = dark corners).
#include <memory>
#include <string>

#include "backends/gles/PixelRect.h"
#include "backends/gles/ShaderProgram.h"
#include "engine/assets/Material.h"

namespace backends {

class ImageEffectDrawer {
public:
    static std::unique_ptr<ImageEffectDrawer> Create(std::string& error);
    ~ImageEffectDrawer();
    // `source` is frame-sized; the viewport of the destination must be set to the pass's rectangle.
    void Draw(GLuint source, int sourceWidth, int sourceHeight, const engine::Material& material);

private:
    ImageEffectDrawer() = default;
    std::unique_ptr<ShaderProgram> program_;
    GLint source_ = -1, invTargetSize_ = -1, tint_ = -1, saturation_ = -1, brightness_ = -1, contrast_ = -1,
          vignette_ = -1;
    GLuint emptyVertexArray_ = 0;
};

}  // namespace backends
