#pragma once
// A pass's lights packed the way the mesh shader reads them, one formula for every kind. Each mesh
// gets only the lights that can reach it: a point or spot light whose range ends before the mesh's
// bounds, or a light without intensity, costs its pixels nothing. Directional lights come first,
// then the others in the order given, up to the shader's limit.
#include <vector>

#include "backends/gles/ShaderSources.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/RenderFrame.h"

namespace backends {

struct LightUniforms {
    int count = 0;
    float position[shaders::kMaxLights][4] = {};  // xyz, 1; or towards a directional light, 0
    float falloff[shaders::kMaxLights][4] = {};   // spot direction, 1 / range squared (0: never fades)
    float cone[shaders::kMaxLights][2] = {};      // scale and offset taking the cone's cosine to 0..1
    float color[shaders::kMaxLights][3] = {};     // colour times intensity
};

// Every light of the pass that shines at all, in shader order.
std::vector<engine::RenderLight> ShiningLights(const std::vector<engine::RenderLight>& lights);

// The lights of `shining` that reach a mesh with these local bounds under `world`.
LightUniforms PackLights(const std::vector<engine::RenderLight>& shining, const engine::Bounds& local,
                         const engine::Mat4& world);

}  // namespace backends
