#pragma once
// Draws its object's mesh with a material. The material is shared until material() is asked
// for: then the renderer gets its own copy, and later edits touch only this renderer.
#include <memory>

#include "engine/assets/Material.h"
#include "engine/content/FieldCodec.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        material_ = std::move(m);
        instanced_ = false;
    }
    // This renderer's own instance, made on first use.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    bool HasInstance() const { return instanced_; }

    bool dropShadow = true;

    template <class B>
    static void Describe(B& t) {
        t.Custom("material", [](MeshRenderer& r, const Json& j, LoadContext& ctx) {
            std::shared_ptr<Material> m;
            FieldCodec<std::shared_ptr<Material>>::Read(j, m, ctx);
            if (m) r.SetSharedMaterial(m);
        });
        t.Field("dropShadow", &MeshRenderer::dropShadow);
    }

private:
    std::shared_ptr<Material> material_;
    bool instanced_ = false;
};

// Draws an outline around the meshes of its object and descendants while enabled.
class Outline : public Component {
public:
    Color outlineColor{1.0f, 0.85f, 0.3f, 1.0f};
    float outlineWidth = 3.0f;

    template <class B>
    static void Describe(B& t) {
        t.Field("outlineColor", &Outline::outlineColor).Field("outlineWidth", &Outline::outlineWidth);
    }
};

// A camera image effect: the rendered frame goes through EffectMaterialToUse() when it has one.
class ImageEffect : public Component {
public:
    virtual const Material* EffectMaterialToUse() const = 0;
};

}  // namespace engine
