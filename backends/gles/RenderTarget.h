#pragma once
// An offscreen framebuffer: colour (a texture, or a multisampled renderbuffer) with an optional
// depth-stencil buffer.
#include "backends/gles/Gl.h"

namespace backends {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)allocates when the size or format differs; false if the framebuffer is incomplete.
    bool Ensure(int width, int height, int samples, bool depthStencil);
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    // Copies colour into `target` (resolving samples), same size.
    void BlitTo(GLuint targetFramebuffer, int targetWidth, int targetHeight) const;

    GLuint Framebuffer() const { return framebuffer_; }
    GLuint ColorTexture() const { return colorTexture_; }  // 0 when multisampled
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }

private:
    void Release();
    GLuint framebuffer_ = 0, colorTexture_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool depthStencil_ = false;
};

}  // namespace backends
