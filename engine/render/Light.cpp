/*
 * Copies a light's settings, with its transform's position and forward axis, into a plain value
 * for the frame.
 */
#include "engine/render/Light.h"

namespace engine {

RenderLight Light::ToRenderLight() const {
    RenderLight l;
    l.type = type;
    l.position = transform()->position();
    l.direction = transform()->forward();
    l.color = color;
    l.intensity = intensity;
    l.range = range;
    l.spotAngle = spotAngle;
    return l;
}

}  // namespace engine
