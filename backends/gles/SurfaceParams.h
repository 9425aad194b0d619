#pragma once
// What the mesh shader needs from a material, read once per item.
//   shader "Lit" (or anything else): lit, opaque unless "_Color" alpha < 1
//   "Transparent": lit, alpha blended       "Additive": unlit, added to what is behind
//   a name containing "Unlit": no lighting  ("Unlit/Transparent" blends too)
// Properties: "_Color" base colour, "_MainTex" texture, "_Smoothness" gloss 0..1 (default 0.5),
// "_EmissionColor" added light.
#include "engine/assets/Material.h"

namespace backends {

enum class BlendMode { Opaque, Alpha, Additive };

struct SurfaceParams {
    engine::Color color{};
    const engine::Texture* texture = nullptr;
    engine::Color emission{0.0f, 0.0f, 0.0f, 0.0f};
    float smoothness = 0.5f;
    bool lit = true;
    BlendMode blend = BlendMode::Opaque;
};

// A null material draws as plain white, lit.
SurfaceParams ReadSurface(const engine::Material* material);

}  // namespace backends
