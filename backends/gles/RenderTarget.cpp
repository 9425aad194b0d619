/*
 * Allocates, reuses and frees an offscreen framebuffer and copies its colour elsewhere. Ensure is
 * the entry point: it keeps the current storage while the request matches and otherwise releases
 * and rebuilds it, so it has to succeed before the target is bound or blitted. The remembered
 * size, sample count and depth choice always describe the storage that exists.
 */
#include "backends/gles/RenderTarget.h"

namespace backends {

RenderTarget::~RenderTarget() { Release(); }

// Deleting name 0 does nothing, so this works on a partly built or already released target.
// Zeroing the names makes the next Ensure allocate again.
void RenderTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colorTexture_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    framebuffer_ = colorTexture_ = colorBuffer_ = depthBuffer_ = 0;
    width_ = height_ = samples_ = 0;
}

bool RenderTarget::Ensure(int width, int height, int samples, bool depthStencil) {
    // This early return leaves the current framebuffer binding alone, whereas a rebuild changes
    // it, so call Bind before drawing in either case.
    if (framebuffer_ && width == width_ && height == height_ && samples == samples_ && depthStencil == depthStencil_)
        return true;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    depthStencil_ = depthStencil;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Zero samples gives a texture that shaders can read; a multisampled renderbuffer can only be
    // read after BlitTo resolves it.
    if (samples > 0) {
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    } else {
        glGenTextures(1, &colorTexture_);
        glBindTexture(GL_TEXTURE_2D, colorTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps. With only level 0 present, the texture
        // would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    }
    if (depthStencil) {
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        // Colour and depth must have the same sample count, or the framebuffer is incomplete.
        if (samples > 0)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Dropping everything on failure keeps a later identical request from matching the broken
    // target.
    if (!complete) Release();
    return complete;
}

void RenderTarget::BlitTo(GLuint targetFramebuffer, int targetWidth, int targetHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFramebuffer);
    // Equal sizes copy pixel for pixel; otherwise the colour is filtered to fit. The read and draw
    // bindings stay changed afterwards.
    const bool sameSize = targetWidth == width_ && targetHeight == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, targetWidth, targetHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace backends
