/*
 * Turns a pass's lights into the fixed-size arrays of one mesh draw. ShiningLights runs first,
 * once for a list of lights, and settles their order; PackLights then walks that list per mesh,
 * drops lights whose range misses the mesh's world box, and stops at the shader's limit. Because
 * of that cut-off, the order from the first step decides which lights survive.
 */
#include "backends/gles/LightUniforms.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {

bool Shines(const engine::RenderLight& light) {
    return light.intensity > 0.0f && (light.color.r > 0.0f || light.color.g > 0.0f || light.color.b > 0.0f);
}

engine::Bounds WorldBounds(const engine::Bounds& local, const engine::Mat4& world) {
    // The box starts inside out so the first corner replaces both ends. Bits 1, 2 and 4 of the
    // index pick max over min on x, y and z: corner 5 is max x, min y, max z. Rotation can make
    // any of the eight the extreme one.
    engine::Bounds out{engine::Vec3(1e30f), engine::Vec3(-1e30f)};
    for (int corner = 0; corner < 8; ++corner)
        out.Encapsulate(engine::TransformPoint(
            world, {corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                    corner & 4 ? local.max.z : local.min.z}));
    return out;
}

// A point or spot light fades to nothing at its range.
bool Reaches(const engine::RenderLight& light, const engine::Bounds& world) {
    if (light.type == engine::LightType::Directional) return true;
    // Clamping gives the box point nearest the light, or the light itself when it is inside, so
    // the distance is then 0. With the light at x = 5, the box ending at x = 2 and a range of 3, 9
    // < 9 fails and the light is skipped.
    const engine::Vec3 nearest = glm::clamp(light.position, world.min, world.max);
    const float range = std::max(light.range, 1e-3f);
    const engine::Vec3 d = nearest - light.position;
    return glm::dot(d, d) < range * range;
}

}  // namespace

std::vector<engine::RenderLight> ShiningLights(const std::vector<engine::RenderLight>& lights) {
    std::vector<engine::RenderLight> out;
    for (const auto& light : lights)
        if (light.type == engine::LightType::Directional && Shines(light)) out.push_back(light);
    for (const auto& light : lights)
        if (light.type != engine::LightType::Directional && Shines(light)) out.push_back(light);
    return out;
}

LightUniforms PackLights(const std::vector<engine::RenderLight>& shining, const engine::Bounds& local,
                         const engine::Mat4& world) {
    LightUniforms out;
    const engine::Bounds bounds = WorldBounds(local, world);
    for (const auto& light : shining) {
        if (out.count >= shaders::kMaxLights) break;
        if (!Reaches(light, bounds)) continue;
        const int i = out.count++;
        engine::Vec3 direction = light.direction;
        const float length = glm::length(direction);
        // A direction too short to normalise falls back to straight down instead of dividing by
        // almost zero.
        direction = length > 1e-6f ? direction / length : engine::Vec3(0.0f, -1.0f, 0.0f);
        const bool directional = light.type == engine::LightType::Directional;
        const engine::Vec3 place = directional ? -direction : light.position;
        out.position[i][0] = place.x;
        out.position[i][1] = place.y;
        out.position[i][2] = place.z;
        out.position[i][3] = directional ? 0.0f : 1.0f;
        const float range = std::max(light.range, 1e-3f);
        out.falloff[i][0] = direction.x;
        out.falloff[i][1] = direction.y;
        out.falloff[i][2] = direction.z;
        out.falloff[i][3] = directional ? 0.0f : 1.0f / (range * range);
        // A spot softens over the outer fifth of its cone; anything else has no cone.
        if (light.type == engine::LightType::Spot) {
            // The angle is the full cone. For 60 degrees, outer is cos 30 = 0.866 and inner cos 24
            // = 0.914, so scale is about 21.0 and offset about -18.2: the cosine maps to 0 at the
            // edge and 1 at the inner cone.
            const float half = std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * engine::kDeg2Rad;
            const float outer = std::cos(half), inner = std::cos(half * 0.8f);
            const float scale = 1.0f / std::max(inner - outer, 1e-6f);
            out.cone[i][0] = scale;
            out.cone[i][1] = -outer * scale;
        } else {
            // Zero scale and an offset of 1 give 1 for any cosine.
            out.cone[i][0] = 0.0f;
            out.cone[i][1] = 1.0f;
        }
        const float intensity = light.intensity;
        out.color[i][0] = light.color.r * intensity;
        out.color[i][1] = light.color.g * intensity;
        out.color[i][2] = light.color.b * intensity;
    }
    return out;
}

}  // namespace backends
