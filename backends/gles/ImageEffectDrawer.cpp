/*
 * Builds one fullscreen program, then per call feeds it a material's settings and draws the source
 * texture through it over the viewport the caller has set. Create must succeed before Draw, since
 * it alone fills the program, the uniform locations and the empty vertex array.
 */
#include "backends/gles/ImageEffectDrawer.h"

#include "backends/gles/ShaderSources.h"

namespace backends {

std::unique_ptr<ImageEffectDrawer> ImageEffectDrawer::Create(std::string& error) {
    std::unique_ptr<ImageEffectDrawer> d(new ImageEffectDrawer());
    d->program_ = ShaderProgram::Build("image effect", shaders::kFullscreenVertex, shaders::kPostFragment, error);
    // Returning here destroys a half-built drawer, which is fine: glDeleteVertexArrays ignores the
    // name 0.
    if (!d->program_) return nullptr;
    auto& p = *d->program_;
    d->source_ = p.Uniform("u_Source");
    d->invTargetSize_ = p.Uniform("u_InvTargetSize");
    d->tint_ = p.Uniform("u_Tint");
    d->saturation_ = p.Uniform("u_Saturation");
    d->brightness_ = p.Uniform("u_Brightness");
    d->contrast_ = p.Uniform("u_Contrast");
    d->vignette_ = p.Uniform("u_Vignette");
    glGenVertexArrays(1, &d->emptyVertexArray_);
    return d;
}

ImageEffectDrawer::~ImageEffectDrawer() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void ImageEffectDrawer::Draw(GLuint source, int sourceWidth, int sourceHeight, const engine::Material& material) {
    const engine::Color tint = material.GetColor("_Color", engine::Color{});
    // Has to come before the glUniform calls, which write to whichever program is current.
    program_->Use();
    glUniform1i(source_, 0);
    glUniform2f(invTargetSize_, 1.0f / static_cast<float>(sourceWidth), 1.0f / static_cast<float>(sourceHeight));
    glUniform4f(tint_, tint.r, tint.g, tint.b, tint.a);
    glUniform1f(saturation_, material.GetFloat("_Saturation", 1.0f));
    glUniform1f(brightness_, material.GetFloat("_Brightness", 1.0f));
    glUniform1f(contrast_, material.GetFloat("_Contrast", 1.0f));
    glUniform1f(vignette_, material.GetFloat("_Vignette", 0.0f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    // No attributes are enabled in this array, so the three vertices read no buffer and leftover
    // mesh state cannot leak in.
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace backends
