/*
 * Draws a pass's particle batches as blended quads that face the camera. Draw sets the state
 * shared by the batches and then calls DrawBatch for each non-empty one, which orders the
 * particles, expands them to four vertices each on the CPU, uploads them and issues one indexed
 * draw. The batches reuse the same scratch vectors and GL buffers, which only grow. DrawBatch
 * relies on the program, vertex array and texture unit that Draw has made current.
 */
#include "backends/gles/ParticleDrawer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/gtc/type_ptr.hpp>

#include "backends/gles/ColorBytes.h"
#include "backends/gles/ShaderSources.h"

namespace backends {

std::unique_ptr<ParticleDrawer> ParticleDrawer::Create(TextureCache& textures, std::string& error) {
    std::unique_ptr<ParticleDrawer> d(new ParticleDrawer(textures));
    d->program_ = ShaderProgram::Build("particle", shaders::kParticleVertex, shaders::kParticleFragment, error);
    if (!d->program_) return nullptr;
    d->viewProjection_ = d->program_->Uniform("u_ViewProjection");
    d->hasTexture_ = d->program_->Uniform("u_HasTexture");
    d->texture_ = d->program_->Uniform("u_Texture");
    glGenVertexArrays(1, &d->vertexArray_);
    glGenBuffers(1, &d->vertexBuffer_);
    glGenBuffers(1, &d->indexBuffer_);
    glBindVertexArray(d->vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, d->vertexBuffer_);
    // The vertex array records this binding, so it has to be made while the array is bound;
    // DrawBatch then gets its indices just by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d->indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return d;
}

// If the program failed to build, the names are still 0, which the glDelete calls ignore.
ParticleDrawer::~ParticleDrawer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void ParticleDrawer::Draw(const engine::RenderPass& pass, std::uint64_t frame) {
    // Leaves GL state untouched when every batch is empty.
    bool any = false;
    for (const auto& batch : pass.particles) any = any || !batch.particles.empty();
    if (!any) return;
    program_->Use();
    const engine::Mat4 viewProjection = pass.camera.projection * pass.camera.view;
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glEnable(GL_DEPTH_TEST);
    // Particles are still tested against the depth already drawn, but do not write their own, so
    // the transparent corners of one quad cannot hide another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const auto& batch : pass.particles)
        if (!batch.particles.empty()) DrawBatch(batch, pass.camera, frame);
    // Depth writes must come back on, since the mask also blocks glClear from clearing depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void ParticleDrawer::DrawBatch(const engine::RenderParticleBatch& batch, const engine::RenderCamera& camera,
                               std::uint64_t frame) {
    const auto& particles = batch.particles;
    // The camera's right and up axes are the first two rows of the view rotation.
    const engine::Vec3 right{camera.view[0][0], camera.view[1][0], camera.view[2][0]};
    const engine::Vec3 up{camera.view[0][1], camera.view[1][1], camera.view[2][1]};
    const engine::Vec3 forward{camera.view[0][2], camera.view[1][2], camera.view[2][2]};

    // Indices are sorted rather than the particles, because the batch is const.
    order_.resize(particles.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // Alpha blending depends on draw order, so these batches are sorted by position along the
    // view's third row, largest value first. Additive blending sums to the same colour in any
    // order and skips the sort.
    if (!batch.additive) {
        std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return glm::dot(particles[a].position, forward) > glm::dot(particles[b].position, forward);
        });
    }
    vertices_.resize(particles.size() * 4);
    static constexpr float kCorners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (std::size_t n = 0; n < order_.size(); ++n) {
        const auto& p = particles[order_[n]];
        const float angle = p.rotation * engine::kDeg2Rad;
        const float half = p.size * 0.5f;
        // The camera axes are turned by the particle's rotation and scaled to half its size, so
        // corners at -1 and 1 span the full size. With size 2 and rotation 90, axisX becomes up
        // and axisY becomes minus right.
        const engine::Vec3 axisX = (right * std::cos(angle) + up * std::sin(angle)) * half;
        const engine::Vec3 axisY = (up * std::cos(angle) - right * std::sin(angle)) * half;
        const std::uint8_t rgba[4] = {ToByte(p.color.r), ToByte(p.color.g), ToByte(p.color.b), ToByte(p.color.a)};
        for (int c = 0; c < 4; ++c) {
            const engine::Vec3 v = p.position + axisX * kCorners[c][0] + axisY * kCorners[c][1];
            // Corner coordinates -1 and 1 map to texture coordinates 0 and 1. The untextured
            // shader maps them back to -1..1 to shape its dot.
            vertices_[n * 4 + c] = {{v.x, v.y, v.z},
                                    {(kCorners[c][0] + 1.0f) * 0.5f, (kCorners[c][1] + 1.0f) * 0.5f},
                                    {rgba[0], rgba[1], rgba[2], rgba[3]}};
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Reserves double what is needed so that a growing effect does not reallocate every frame: 100
    // particles need 400 vertices and reserve 800, enough for 200 particles.
    if (vertices_.size() > vertexCapacity_) {
        vertexCapacity_ = vertices_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    // Each batch overwrites the buffer from the start. GL keeps command order, so a draw already
    // issued still uses the earlier contents.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    // The index pattern depends only on the quad number, so it is rewritten only when the buffer
    // grows. Quad 1 gets 4, 5, 6 and 4, 6, 7, two triangles sharing a diagonal.
    if (particles.size() > quadCapacity_) {
        quadCapacity_ = particles.size() * 2;
        std::vector<std::uint32_t> indices(quadCapacity_ * 6);
        for (std::size_t q = 0; q < quadCapacity_; ++q) {
            const auto base = static_cast<std::uint32_t>(q * 4);
            const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
            std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glUniform1i(hasTexture_, batch.texture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture, frame));
    // The two modes also treat target alpha differently: additive particles leave it as it was,
    // while alpha-blended ones add their coverage to it.
    if (batch.additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With an element buffer bound, the null pointer means byte offset 0 into it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(particles.size() * 6), GL_UNSIGNED_INT, nullptr);
}

}  // namespace backends
