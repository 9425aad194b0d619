/*
 * Turns a material into the plain values the mesh shader takes, picking lighting and blending by
 * words found in the shader's name.
 */
#include "backends/gles/SurfaceParams.h"

namespace backends {

SurfaceParams ReadSurface(const engine::Material* material) {
    SurfaceParams surface;
    if (!material) return surface;
    const std::string& shader = material->Shader();
    surface.color = material->MainColor();
    surface.texture = material->MainTexture().get();
    surface.emission = material->GetColor("_EmissionColor", engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    surface.smoothness = material->GetFloat("_Smoothness", 0.5f);
    const bool additive = shader.find("Additive") != std::string::npos;
    surface.lit = !additive && shader.find("Unlit") == std::string::npos;
    // Tested before transparency, so an additive material whose colour alpha is below 1 still
    // adds.
    if (additive)
        surface.blend = BlendMode::Additive;
    else if (material->IsTransparent() || shader.find("Transparent") != std::string::npos)
        surface.blend = BlendMode::Alpha;
    return surface;
}

}  // namespace backends
