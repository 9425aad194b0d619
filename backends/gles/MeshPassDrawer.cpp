#include "backends/gles/MeshPassDrawer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "backends/gles/LightUniforms.h"
#include "backends/gles/ShaderSources.h"

namespace backends {
namespace {

constexpr GLuint kOutlineStencil = 1;

// The blob sits on the item's lowest point; flat things (floors, discs) cast none.
bool ShadowEllipse(const engine::RenderMeshItem& item, engine::Vec3& center, engine::Vec2& radius) {
    const engine::Bounds& local = item.mesh->GetBounds();
    engine::Vec3 lo(1e30f), hi(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                             corner & 4 ? local.max.z : local.min.z};
        const engine::Vec3 world = engine::TransformPoint(item.world, p);
        lo = glm::min(lo, world);
        hi = glm::max(hi, world);
    }
    const engine::Vec3 size = hi - lo;
    if (size.y < 0.2f * std::max(size.x, size.z) || size.x <= 0.0f || size.z <= 0.0f) return false;
    center = {(lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f};
    radius = {size.x * 0.6f, size.z * 0.6f};
    return true;
}

void SetFrontFace(const engine::Mat4& world) {
    // Clockwise on screen is the front in our left-handed world; a mirroring transform swaps it.
    glFrontFace(glm::determinant(engine::Mat4(glm::mat3(world))) < 0.0f ? GL_CCW : GL_CW);
}

}  // namespace

std::unique_ptr<MeshPassDrawer> MeshPassDrawer::Create(MeshCache& meshes, TextureCache& textures, std::string& error) {
    std::unique_ptr<MeshPassDrawer> d(new MeshPassDrawer(meshes, textures));
    d->surface_ = ShaderProgram::Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, error);
    if (d->surface_) d->outline_ = ShaderProgram::Build("outline", shaders::kOutlineVertex, shaders::kFlatColorFragment, error);
    if (d->outline_) d->shadow_ = ShaderProgram::Build("blob shadow", shaders::kBlobShadowVertex, shaders::kBlobShadowFragment, error);
    if (!d->shadow_) return nullptr;
    auto& s = *d->surface_;
    d->su_ = {s.Uniform("u_World"), s.Uniform("u_NormalMatrix"), s.Uniform("u_ViewProjection"), s.Uniform("u_Color"),
              s.Uniform("u_Emission"), s.Uniform("u_Smoothness"), s.Uniform("u_Lit"), s.Uniform("u_CameraPosition"),
              s.Uniform("u_Ambient"), s.Uniform("u_LightCount"), s.Uniform("u_LightPosition"),
              s.Uniform("u_LightDirection"), s.Uniform("u_LightColor"), s.Uniform("u_LightCone"), s.Uniform("u_MainTex")};
    auto& o = *d->outline_;
    d->ou_ = {o.Uniform("u_World"), o.Uniform("u_NormalMatrix"), o.Uniform("u_ViewProjection"),
              o.Uniform("u_HalfViewport"), o.Uniform("u_WidthPixels"), o.Uniform("u_Color")};
    auto& h = *d->shadow_;
    d->hu_ = {h.Uniform("u_ViewProjection"), h.Uniform("u_Center"), h.Uniform("u_Radius"), h.Uniform("u_Strength")};
    glGenVertexArrays(1, &d->emptyVertexArray_);
    return d;
}

MeshPassDrawer::~MeshPassDrawer() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void MeshPassDrawer::Draw(const engine::RenderPass& pass, const PixelRect& viewport, std::uint64_t frame) {
    const engine::Mat4 viewProjection = pass.camera.projection * pass.camera.view;
    opaque_.clear();
    transparent_.clear();
    for (const auto& source : pass.meshes) {
        if (!source.mesh) continue;
        const GpuMesh* gpu = meshes_.Get(*source.mesh, frame);
        if (!gpu) continue;
        Item item{&source, gpu, ReadSurface(source.material), 0.0f};
        const engine::Vec3 center = engine::TransformPoint(source.world, source.mesh->GetBounds().Center());
        item.distance = glm::length(center - pass.camera.position);
        (item.surface.blend == BlendMode::Opaque ? opaque_ : transparent_).push_back(item);
    }
    if (opaque_.empty() && transparent_.empty()) return;
    // Near first saves shading hidden pixels; far first is what blending needs.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

    surface_->Use();
    const LightUniforms lights = PackLights(pass.lights);
    glUniformMatrix4fv(su_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(su_.cameraPosition, pass.camera.position.x, pass.camera.position.y, pass.camera.position.z);
    glUniform3f(su_.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    glUniform1i(su_.lightCount, lights.count);
    glUniform4fv(su_.lightPosition, shaders::kMaxLights, &lights.position[0][0]);
    glUniform4fv(su_.lightDirection, shaders::kMaxLights, &lights.direction[0][0]);
    glUniform3fv(su_.lightColor, shaders::kMaxLights, &lights.color[0][0]);
    glUniform2fv(su_.lightCone, shaders::kMaxLights, &lights.cone[0][0]);
    glUniform1i(su_.mainTex, 0);
    glActiveTexture(GL_TEXTURE0);

    std::vector<const Item*> outlined;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    for (const Item& item : opaque_) {
        DrawSurface(item, frame);
        if (item.source->outline) outlined.push_back(&item);
    }

    DrawShadows(opaque_, viewProjection);
    DrawShadows(transparent_, viewProjection);

    if (!transparent_.empty()) {
        surface_->Use();
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        for (const Item& item : transparent_) {
            if (item.surface.blend == BlendMode::Additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            DrawSurface(item, frame);
            if (item.source->outline) outlined.push_back(&item);
        }
    }
    if (!outlined.empty()) DrawOutlines(outlined, viewProjection, viewport);

    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void MeshPassDrawer::DrawSurface(const Item& item, std::uint64_t frame) {
    const engine::Mat4& world = item.source->world;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    const SurfaceParams& s = item.surface;
    glUniformMatrix4fv(su_.world, 1, GL_FALSE, glm::value_ptr(world));
    glUniformMatrix3fv(su_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(su_.color, s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform3f(su_.emission, s.emission.r, s.emission.g, s.emission.b);
    glUniform1f(su_.smoothness, s.smoothness);
    glUniform1i(su_.lit, s.lit ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(s.texture, frame));
    if (item.source->outline) {
        // Mark the silhouette; the outline is later drawn only outside it.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, kOutlineStencil, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(0xFF);
    } else {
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
        if (!started) {
            started = true;
            shadow_->Use();
            glUniformMatrix4fv(hu_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniform1f(hu_.strength, 0.5f);
            glBindVertexArray(emptyVertexArray_);
            glDisable(GL_STENCIL_TEST);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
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
    glUniform2f(ou_.halfViewport, static_cast<float>(viewport.width) * 0.5f, static_cast<float>(viewport.height) * 0.5f);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, kOutlineStencil, 0xFF);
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
        glUniform1f(ou_.widthPixels, std::max(item->source->outlineWidth, 0.0f));
        glUniform4f(ou_.color, c.r, c.g, c.b, c.a);
        glBindVertexArray(item->gpu->vertexArray);
        glDrawElements(GL_TRIANGLES, item->gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glStencilMask(0xFF);
}

}  // namespace backends
