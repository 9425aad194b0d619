#include "backends/gles/LightUniforms.h"

#include <algorithm>
#include <cmath>

namespace backends {

LightUniforms PackLights(const std::vector<engine::RenderLight>& lights) {
    LightUniforms out;
    auto add = [&](const engine::RenderLight& light) {
        if (out.count >= shaders::kMaxLights) return;
        const int i = out.count++;
        const float type = light.type == engine::LightType::Directional ? 0.0f
                           : light.type == engine::LightType::Point     ? 1.0f
                                                                        : 2.0f;
        out.position[i][0] = light.position.x;
        out.position[i][1] = light.position.y;
        out.position[i][2] = light.position.z;
        out.position[i][3] = type;
        engine::Vec3 direction = light.direction;
        const float length = glm::length(direction);
        direction = length > 1e-6f ? direction / length : engine::Vec3(0.0f, -1.0f, 0.0f);
        out.direction[i][0] = direction.x;
        out.direction[i][1] = direction.y;
        out.direction[i][2] = direction.z;
        out.direction[i][3] = std::max(light.range, 1e-3f);
        const float intensity = std::max(light.intensity, 0.0f);
        out.color[i][0] = light.color.r * intensity;
        out.color[i][1] = light.color.g * intensity;
        out.color[i][2] = light.color.b * intensity;
        // The cone softens over its outer fifth.
        const float half = std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * engine::kDeg2Rad;
        out.cone[i][0] = std::cos(half);
        out.cone[i][1] = std::cos(half * 0.8f);
    };
    for (const auto& light : lights)
        if (light.type == engine::LightType::Directional) add(light);
    for (const auto& light : lights)
        if (light.type != engine::LightType::Directional) add(light);
    return out;
}

}  // namespace backends
