#pragma once
// The properties an animation curve can drive, by their content names, and how a sampled value
// is written to an object.
#include <string>
#include <string_view>

namespace engine {

class GameObject;

enum class AnimatedProperty {
    LocalPosition,  // x y z
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAngles,  // x y z degrees, each angle interpolated on its own (spins past 360 work)
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    LocalRotation,  // keyed as x y z Euler degrees, interpolated by slerp between keys
    LocalScale,     // x y z
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,            // 0 or 1 (or false/true); always stepped
    Color,             // r g b a on the object's ColorTarget
    Alpha,             // a on the object's ColorTarget, keeping r g b
    AnchoredPosition,  // x y on a RectTransform
    AnchoredPositionX,
    AnchoredPositionY,
};

struct AnimatedPropertyInfo {
    const char* name;
    AnimatedProperty property;
    int width;  // numbers per key after the time
};

// None for an unknown name.
const AnimatedPropertyInfo* FindAnimatedProperty(std::string_view name);
// "localPosition, localPosition.x, ..." for error messages.
std::string AnimatedPropertyNames();

// Writes sampled values. `values` holds `width` numbers, except LocalRotation, which takes a
// quaternion as x y z w. Objects without what the property needs (a ColorTarget, a
// RectTransform) are left alone.
void ApplyAnimatedProperty(GameObject& object, AnimatedProperty property, const float* values);

}  // namespace engine
