#pragma once
// Clears a pass's viewport: a flat colour, a soft vertical gradient, or depth only. The gradient is
// drawn after the opaque meshes, on the far plane, so it shades only the pixels they left.
#include <memory>
#include <string>

#include "backends/gles/PixelRect.h"
#include "backends/gles/ShaderProgram.h"
#include "engine/render/RenderFrame.h"

namespace backends {

class BackgroundDrawer {
public:
    static std::unique_ptr<BackgroundDrawer> Create(std::string& error);
    ~BackgroundDrawer();
    // Clears depth and stencil always, a flat colour if the camera asks; the viewport and scissor
    // must be set.
    void Clear(const engine::RenderCamera& camera);
    // The gradient where nothing has been drawn yet since Clear (a no-op for other clear modes).
    void FillBehind(const engine::RenderCamera& camera);

private:
    BackgroundDrawer() = default;
    std::unique_ptr<ShaderProgram> program_;
    GLint top_ = -1, bottom_ = -1;
    GLuint emptyVertexArray_ = 0;
};

}  // namespace backends
