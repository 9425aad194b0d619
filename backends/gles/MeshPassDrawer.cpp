/*
 * Sorts a pass's meshes into opaque and transparent lists and draws them in two calls that share
 * state. DrawOpaque builds both lists, the view-projection matrix and a new pass stamp, then lays
 * down depth and shades the opaque items. DrawRest must follow with the same pass, because it
 * reuses those lists, whose items point into the pass's own mesh array. Items that want an outline
 * mark the stencil while being shaded, and DrawOutlines later reads those marks. The GL state set
 * in one step is relied on by the next, so the order of calls matters.
 */
#include "backends/gles/MeshPassDrawer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "backends/gles/ShaderSources.h"

namespace backends {
namespace {

// DrawSurface writes this value and DrawOutlines tests against it, so both must use the same one.
constexpr GLuint kOutlineStencil = 1;

// The blob sits on the item's lowest point; flat things (floors, discs) cast none.
bool ShadowEllipse(const engine::RenderMeshItem& item, engine::Vec3& center, engine::Vec2& radius) {
    const engine::Bounds& local = item.mesh->GetBounds();
    // Measured on the world-space box, so a rotated item gets the extent it really covers.
    engine::Vec3 lo(1e30f), hi(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                             corner & 4 ? local.max.z : local.min.z};
        const engine::Vec3 world = engine::TransformPoint(item.world, p);
        lo = glm::min(lo, world);
        hi = glm::max(hi, world);
    }
    const engine::Vec3 size = hi - lo;
    // The height must be at least a fifth of the longer side: a 10 by 10 slab needs to be 2 high
    // to cast a blob. On false the outputs are left unset.
    if (size.y < 0.2f * std::max(size.x, size.z) || size.x <= 0.0f || size.z <= 0.0f) return false;
    center = {(lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f};
    // 0.6 of the size, not half, lets the blob show past the item: a box 2 wide gets a radius of
    // 1.2.
    radius = {size.x * 0.6f, size.z * 0.6f};
    return true;
}

// The sign of the determinant tells a mirroring: a scale of (-1, 1, 1) gives -1. The opaque half
// has culling off, so there this discards no triangles and only sets what gl_FrontFacing reports.
void SetFrontFace(const engine::Mat4& world) {
    // Clockwise on screen is the front in our left-handed world; a mirroring transform swaps it.
    glFrontFace(glm::determinant(engine::Mat4(glm::mat3(world))) < 0.0f ? GL_CCW : GL_CW);
}

// What the highlight and rim take from the material's gloss, worked out once per item instead of
// per pixel. Normalised Blinn-Phong: the tighter highlight of a glossy surface is also the
// stronger one.
engine::Vec3 SurfaceTerms(float smoothness) {
    const float gloss = std::clamp(smoothness, 0.0f, 1.0f);
    // Gloss 0 gives an exponent of 2 and a scale of 0.03 * 10 / 25 = 0.012; gloss 1 gives 1024 and
    // 1032 / 25 = 41.28.
    const float shininess = std::exp2(1.0f + gloss * 9.0f);
    const float specularScale = (0.03f + 0.97f * gloss * gloss) * (shininess + 8.0f) / 25.0f;
    return {shininess, specularScale, gloss * 0.35f};
}

}  // namespace

std::unique_ptr<MeshPassDrawer> MeshPassDrawer::Create(MeshCache& meshes, TextureCache& textures, std::string& error) {
    std::unique_ptr<MeshPassDrawer> d(new MeshPassDrawer(meshes, textures));
    d->programs_ = MeshPrograms::Create(error);
    // Each build runs only if the one before it succeeded, so a failure is not followed by further
    // builds writing to error, and the single test of depth_ below covers the whole chain.
    if (d->programs_)
        d->outline_ = ShaderProgram::Build("outline", shaders::kOutlineVertex, shaders::kFlatColorFragment, error);
    if (d->outline_)
        d->shadow_ =
            ShaderProgram::Build("blob shadow", shaders::kBlobShadowVertex, shaders::kBlobShadowFragment, error);
    if (d->shadow_)
        d->depth_ = ShaderProgram::Build("depth", shaders::kDepthOnlyVertex, shaders::kDepthOnlyFragment, error);
    if (!d->depth_) return nullptr;
    d->du_ = {d->depth_->Uniform("u_World"), d->depth_->Uniform("u_ViewProjection")};
    auto& o = *d->outline_;
    d->ou_ = {o.Uniform("u_World"),        o.Uniform("u_NormalMatrix"), o.Uniform("u_ViewProjection"),
              o.Uniform("u_HalfViewport"), o.Uniform("u_WidthPixels"),  o.Uniform("u_Color")};
    auto& h = *d->shadow_;
    d->hu_ = {h.Uniform("u_ViewProjection"), h.Uniform("u_Center"), h.Uniform("u_Radius"), h.Uniform("u_Strength")};
    glGenVertexArrays(1, &d->emptyVertexArray_);
    return d;
}

MeshPassDrawer::~MeshPassDrawer() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void MeshPassDrawer::DrawOpaque(const engine::RenderPass& pass, std::uint64_t frame) {
    // A new stamp makes each program upload its camera and ambient values again on first use in
    // this pass.
    ++passStamp_;
    viewProjection_ = pass.camera.projection * pass.camera.view;
    opaque_.clear();
    transparent_.clear();
    outlined_.clear();
    // Filtered once here, so the per-mesh packing does not repeat it.
    const std::vector<engine::RenderLight> shining = ShiningLights(pass.lights);
    for (const auto& source : pass.meshes) {
        if (!source.mesh) continue;
        const GpuMesh* gpu = meshes_.Get(*source.mesh, frame);
        if (!gpu) continue;
        // Holds a pointer to the pass's own entry, so the pass must stay alive and unchanged until
        // DrawRest returns.
        Item item{&source, gpu, ReadSurface(source.material), 0.0f, {}};
        const engine::Bounds& bounds = source.mesh->GetBounds();
        if (item.surface.lit) item.lights = PackLights(shining, bounds, source.world);
        const engine::Vec3 center = engine::TransformPoint(source.world, bounds.Center());
        // One distance per item, taken to the centre of its bounds, so items are sorted whole and
        // not per triangle.
        item.distance = glm::length(center - pass.camera.position);
        (item.surface.blend == BlendMode::Opaque ? opaque_ : transparent_).push_back(item);
    }
    // The transparent list is already filled by now, so DrawRest still has its work when nothing
    // is opaque.
    if (opaque_.empty()) return;
    // Near first saves shading hidden pixels.
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Shading meets the depth its own triangles have just written, so equal values must pass;
    // GL_LESS would reject them all. This also needs the depth and surface shaders to compute
    // identical positions.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    DrawDepth(opaque_);
    // The depth is all there: shading only reads it.
    glDepthMask(GL_FALSE);
    // The stencil is replaced only where the depth test passes as well, so hidden parts of an
    // outlined item leave no mark.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(0xFF);
    for (const Item& item : opaque_) {
        DrawSurface(item, pass, frame);
        // Points into opaque_, which is why this comes after the sort; the vector must not be
        // reordered or resized until the outlines are drawn.
        if (item.source->outline) outlined_.push_back(&item);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void MeshPassDrawer::DrawRest(const engine::RenderPass& pass, const PixelRect& viewport, std::uint64_t frame) {
    // Shadows go down before the transparent items, which can then blend over them.
    DrawShadows(opaque_, viewProjection_);
    DrawShadows(transparent_, viewProjection_);

    if (!transparent_.empty()) {
        // Far first is what blending needs.
        std::stable_sort(transparent_.begin(), transparent_.end(),
                         [](const Item& a, const Item& b) { return a.distance > b.distance; });
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_BLEND);
        // Transparent items are tested against opaque depth but write none, so they do not cut
        // holes in each other.
        glDepthMask(GL_FALSE);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(0xFF);
        for (const Item& item : transparent_) {
            // Additive leaves the target's alpha alone. Normal blending accumulates coverage
            // instead: alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
            if (item.surface.blend == BlendMode::Additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            DrawSurface(item, pass, frame);
            if (item.source->outline) outlined_.push_back(&item);
        }
    }
    // Drawn last, when the silhouettes of both halves are in the stencil. They share one value, so
    // an outline also stays off other outlined items.
    if (!outlined_.empty()) DrawOutlines(outlined_, viewProjection_, viewport);

    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void MeshPassDrawer::DrawDepth(const std::vector<Item>& items) {
    depth_->Use();
    glUniformMatrix4fv(du_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glDisable(GL_STENCIL_TEST);
    // Colour writes are off for depth alone and must come back on below, since the mask would also
    // apply to later draws and clears.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const Item& item : items) {
        glUniformMatrix4fv(du_.world, 1, GL_FALSE, glm::value_ptr(item.source->world));
        glBindVertexArray(item.gpu->vertexArray);
        glDrawElements(GL_TRIANGLES, item.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void MeshPassDrawer::DrawSurface(const Item& item, const engine::RenderPass& pass, std::uint64_t frame) {
    const SurfaceParams& s = item.surface;
    const LightUniforms& lights = item.lights;
    // -1 asks for the unlit variant, which differs from a lit surface that no light reaches (0).
    MeshProgram* m = programs_->Get(s.lit ? lights.count : -1, s.texture != nullptr);
    if (!m) return;
    m->program->Use();
    // Uniform values stay with their program, so ten items sharing one program upload the camera
    // once per pass.
    if (m->passStamp != passStamp_) {
        m->passStamp = passStamp_;
        glUniformMatrix4fv(m->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
        glUniform3f(m->cameraPosition, pass.camera.position.x, pass.camera.position.y, pass.camera.position.z);
        glUniform3f(m->ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    }
    const engine::Mat4& world = item.source->world;
    // The inverse transpose keeps normals perpendicular under uneven scale: with a scale of (2, 1,
    // 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched edge
    // (2, -1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    glUniformMatrix4fv(m->world, 1, GL_FALSE, glm::value_ptr(world));
    glUniformMatrix3fv(m->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(m->color, s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform3f(m->emission, s.emission.r, s.emission.g, s.emission.b);
    if (s.lit) {
        const engine::Vec3 terms = SurfaceTerms(s.smoothness);
        glUniform3f(m->surface, terms.x, terms.y, terms.z);
        if (lights.count > 0) {
            // The rows lie back to back, so a pointer to the first float serves for the first
            // count lights.
            glUniform4fv(m->lightPosition, lights.count, &lights.position[0][0]);
            glUniform4fv(m->lightFalloff, lights.count, &lights.falloff[0][0]);
            glUniform2fv(m->lightCone, lights.count, &lights.cone[0][0]);
            glUniform3fv(m->lightColor, lights.count, &lights.color[0][0]);
        }
    }
    // Binds to the active unit, which both callers set to 0 before their loops.
    if (s.texture) glBindTexture(GL_TEXTURE_2D, textures_.Get(s.texture, frame));
    if (item.source->outline) {
        // Mark the silhouette; the outline is later drawn only outside it.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, kOutlineStencil, 0xFF);
    } else {
        // A stencil test costs a software rasteriser its fastest paths; only outlines need it.
        glDisable(GL_STENCIL_TEST);
    }
    SetFrontFace(world);
    glBindVertexArray(item.gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, item.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
}

void MeshPassDrawer::DrawShadows(const std::vector<Item>& items, const engine::Mat4& viewProjection) {
    bool started = false;
    for (const Item& item : items) {
        engine::Vec3 center;
        engine::Vec2 radius;
        if (!item.source->dropShadow || item.surface.blend == BlendMode::Additive ||
            !ShadowEllipse(*item.source, center, radius))
            continue;
        // State is changed at the first real shadow, so a list without any costs no GL calls and
        // has nothing to undo.
        if (!started) {
            started = true;
            shadow_->Use();
            glUniformMatrix4fv(hu_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniform1f(hu_.strength, 0.5f);
            glBindVertexArray(emptyVertexArray_);
            glDisable(GL_STENCIL_TEST);
            glEnable(GL_BLEND);
            // Darkens colour but keeps the target's alpha.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // A negative offset pulls the blob towards the viewer, so it wins the depth test
            // against the floor it lies on.
            glPolygonOffset(-1.0f, -4.0f);
        }
        glUniform3f(hu_.center, center.x, center.y, center.z);
        glUniform2f(hu_.radius, radius.x, radius.y);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    if (started) {
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void MeshPassDrawer::DrawOutlines(const std::vector<const Item*>& items, const engine::Mat4& viewProjection,
                                  const PixelRect& viewport) {
    outline_->Use();
    glUniformMatrix4fv(ou_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Half the viewport is the number of pixels per unit of normalised device coordinates: at 800
    // wide, 4 pixels are 4 / 400 = 0.01.
    glUniform2f(ou_.halfViewport, static_cast<float>(viewport.width) * 0.5f,
                static_cast<float>(viewport.height) * 0.5f);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, kOutlineStencil, 0xFF);
    // Outlines read the marks without changing them, so one outline cannot affect the next.
    glStencilMask(0x00);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    for (const Item* item : items) {
        const engine::Mat4& world = item->source->world;
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
        const engine::Color& c = item->source->outlineColor;
        glUniformMatrix4fv(ou_.world, 1, GL_FALSE, glm::value_ptr(world));
        glUniformMatrix3fv(ou_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        // A negative width counts as 0.
        glUniform1f(ou_.widthPixels, std::max(item->source->outlineWidth, 0.0f));
        glUniform4f(ou_.color, c.r, c.g, c.b, c.a);
        glBindVertexArray(item->gpu->vertexArray);
        glDrawElements(GL_TRIANGLES, item->gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    // glClear obeys the stencil mask too, so leaving it at 0 would keep a later clear from erasing
    // the marks.
    glStencilMask(0xFF);
}

}  // namespace backends
