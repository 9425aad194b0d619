#pragma once
// The OpenGL ES 3 renderer. Every frame is drawn into an offscreen target (multisampled if asked),
// then copied to the window; the copy stays readable for screenshots.
#include <memory>
#include <string>

#include "engine/render/RenderFrame.h"

namespace backends {

struct RendererOptions {
    // -1: 4 on a GPU, none on a software rasteriser (where it costs several times the frame);
    // 0 turns antialiasing off; clamped to what the driver offers.
    int msaaSamples = -1;
    std::string fontPath;  // empty: $KILNVALE_FONT or the content's MainFont
    bool present = true;   // copy each frame to the default framebuffer (the window)
    // Draw every program once in every state while starting, so that no game frame waits for a
    // software rasteriser to compile its code for them.
    bool warmUp = true;
};

struct RendererStats {
    std::size_t meshesDrawn = 0;
    std::size_t uiDrawCalls = 0;
    std::size_t glyphsDrawn = 0;
    std::size_t cachedMeshes = 0;
    std::size_t cachedTextures = 0;
    std::uint64_t meshUploads = 0;
    std::uint64_t textureUploads = 0;
    int meshProgramsBuilt = 0;
};

class GlesRenderer : public engine::IRenderer {
public:
    // Needs a current GLES 3 context. nullptr with the reason when a shader does not build.
    static std::unique_ptr<GlesRenderer> Create(const RendererOptions& options, std::string& error);
    ~GlesRenderer() override;

    void Render(const engine::RenderFrame& frame) override;
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) override;
    void ReleaseCachedResources() override;
    void ReleaseUnusedResources() override;

    // Waits until the GPU (or the software rasteriser) has finished the submitted work.
    void Finish();
    RendererStats Stats() const;
    int MsaaSamples() const;
    // GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& DeviceName() const;

private:
    struct Parts;
    explicit GlesRenderer(std::unique_ptr<Parts> parts);
    void WarmUp();
    std::unique_ptr<Parts> parts_;
};

}  // namespace backends
