#pragma once
// One animated property of one object in a clip: keys over time, and how to fill between them.
//
//   Linear    straight lines between keys
//   Smooth    a cubic through the keys, flat at the first and last key and at every turning
//             point, so it never overshoots a peak (rotations: an eased slerp between keys)
//   Constant  holds each key until the next ("active" curves always step)
//
// Before the first key the curve holds the first value, after the last key the last one.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/content/FieldCodec.h"
#include "engine/math/Math.h"

namespace engine {

enum class CurveInterpolation { Linear, Smooth, Constant };

class AnimationCurve {
public:
    std::string path;  // relative to the animated object; "" is the object itself
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    int width = 3;
    CurveInterpolation interpolation = CurveInterpolation::Linear;

    // {"path", "property", "keys": [[time, v...], ...], "interpolation"}. Reports every problem
    // on ctx (at ctx.field) and answers false when the curve is unusable.
    static bool FromJson(const Json& j, AnimationCurve& out, LoadContext& ctx);

    std::size_t KeyCount() const { return times_.size(); }
    float LastKeyTime() const { return times_.empty() ? 0.0f : times_.back(); }

    // `width` numbers at `time`; for LocalRotation a quaternion as x y z w.
    void Evaluate(float time, float* out) const;

private:
    void Prepare();
    // The key whose segment holds `time`, and how far along towards the next key (0..1).
    std::size_t Locate(float time, float& blend) const;

    std::vector<float> times_;
    std::vector<float> values_;    // width per key
    std::vector<float> tangents_;  // width per key, for Smooth
    std::vector<Quat> rotations_;  // LocalRotation keys as quaternions
};

}  // namespace engine
