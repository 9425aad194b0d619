/*
 * Gives a renderer its own material on first request: a copy of the shared one, or a new "Default"
 * when none is set.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Material* MeshRenderer::material() {
    if (!instanced_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>("Default");
        material_->SetName(material_->Name() + " (Instance)");
        instanced_ = true;
    }
    return material_.get();
}

}  // namespace engine
