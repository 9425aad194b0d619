/*
 * Looks up a material's named values, giving the fallback or null for an absent key, and judges
 * transparency.
 */
#include "engine/assets/Material.h"

namespace engine {

float Material::GetFloat(const std::string& key, float fallback) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& key, const Color& fallback) const {
    auto it = colors_.find(key);
    return it == colors_.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

// Alpha counts for every shader name: "Lit" with a _Color alpha of 0.5 is transparent, while
// 0.9995 still passes as opaque.
bool Material::IsTransparent() const {
    return shader_ == "Transparent" || shader_ == "Additive" || MainColor().a < 0.999f;
}

}  // namespace engine
