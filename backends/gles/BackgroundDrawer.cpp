/*
 * Paints what lies behind a pass's meshes in two steps. Clear resets depth and stencil and lays
 * down a flat colour if asked; FillBehind, called once the opaque meshes are drawn, adds the
 * gradient using the depth they left.
 */
#include "backends/gles/BackgroundDrawer.h"

#include "backends/gles/ShaderSources.h"

namespace backends {

std::unique_ptr<BackgroundDrawer> BackgroundDrawer::Create(std::string& error) {
    std::unique_ptr<BackgroundDrawer> d(new BackgroundDrawer());
    d->program_ = ShaderProgram::Build("gradient", shaders::kFullscreenVertex, shaders::kGradientFragment, error);
    if (!d->program_) return nullptr;
    d->top_ = d->program_->Uniform("u_Top");
    d->bottom_ = d->program_->Uniform("u_Bottom");
    glGenVertexArrays(1, &d->emptyVertexArray_);
    return d;
}

BackgroundDrawer::~BackgroundDrawer() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void BackgroundDrawer::Clear(const engine::RenderCamera& camera) {
    // glClear obeys the write masks, so one left off by an earlier draw would keep old values in
    // the buffer.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearDepthf(1.0f);
    glClearStencil(0);
    switch (camera.clear) {
        case engine::ClearMode::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        case engine::ClearMode::Color:
            glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        // Colour is left alone here because FillBehind will cover the pixels that no mesh claims.
        case engine::ClearMode::Gradient: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
    }
}

void BackgroundDrawer::FillBehind(const engine::RenderCamera& camera) {
    if (camera.clear != engine::ClearMode::Gradient) return;
    const engine::Color& top = camera.clearColor;
    const engine::Color& bottom = camera.clearColorBottom;
    program_->Use();
    glUniform4f(top_, top.r, top.g, top.b, 1.0f);
    glUniform4f(bottom_, bottom.r, bottom.g, bottom.b, 1.0f);
    glEnable(GL_DEPTH_TEST);
    // Clear set depth to 1.0. A triangle on the far plane equals that and passes, but fails
    // wherever a mesh wrote a nearer depth; GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace backends
