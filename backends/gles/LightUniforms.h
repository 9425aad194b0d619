#pragma once
// A pass's lights packed the way the mesh shader reads them. Directional lights come first, then
// the others in the order given, up to the shader's limit.
#include <vector>

#include "backends/gles/ShaderSources.h"
#include "engine/render/RenderFrame.h"

namespace backends {

struct LightUniforms {
    int count = 0;
    float position[shaders::kMaxLights][4] = {};   // xyz, type
    float direction[shaders::kMaxLights][4] = {};  // xyz, range
    float color[shaders::kMaxLights][3] = {};      // colour times intensity
    float cone[shaders::kMaxLights][2] = {};       // cos(outer half angle), cos(inner half angle)
};

LightUniforms PackLights(const std::vector<engine::RenderLight>& lights);

}  // namespace backends
