#pragma once
#include <memory>

#include "engine/render/MeshRenderer.h"

namespace Kilnvale {

// A camera image effect: each rendered frame goes through EffectMaterial when one is set.
class PP : public engine::ImageEffect {
public:
    std::shared_ptr<engine::Material> EffectMaterial;
    const engine::Material* EffectMaterialToUse() const override { return EffectMaterial.get(); }

    template <class B>
    static void Describe(B& t) {
        t.Field("EffectMaterial", &PP::EffectMaterial);
    }
};

}  // namespace Kilnvale
