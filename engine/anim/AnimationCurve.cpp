/*
 * Reads a curve's keys from JSON, prepares them, and works out the curve's value at a time. Keys
 * live in flat parallel arrays: key i has its time at times_[i] and its numbers from values_[i *
 * width] on, and tangents_ has the same layout as values_. FromJson fills a local curve, calls
 * Prepare, and moves the result to the caller only if no error was added. Evaluate relies on that
 * preparation: Locate picks the segment, then the tangents or quaternions made by Prepare shape
 * the blend.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

namespace {

// Must keep the order of CurveInterpolation, since FromJson casts the position of a matching name
// to the enum.
const char* const kInterpolationNames[] = {"Linear", "Smooth", "Constant"};

// Reads one key [time, v...] into times/values; false (with an error) when it does not fit.
bool ReadKey(const Json& key, int width, bool allowBooleans, std::vector<float>& times, std::vector<float>& values,
             LoadContext& ctx) {
    // One time plus `width` values: a position key of width 3 needs four entries, as in [1.5, 0,
    // 0, 0].
    const std::size_t expected = static_cast<std::size_t>(width) + 1;
    if (!key.is_array() || key.size() != expected) {
        ctx.Error("expected a key [time" +
                  std::string(width == 1 ? ", value" : ", " + std::to_string(width) + " values") + "], found " +
                  (key.is_array() ? std::to_string(key.size()) + " numbers" : JsonTypeName(key)));
        return false;
    }
    // Room for a time and four values, so width must not exceed 4.
    float numbers[5];
    for (std::size_t i = 0; i < expected; ++i) {
        const Json& n = key[i];
        // With allowBooleans, true and false are stored as 1 and 0, but not at index 0: the time
        // has to be a number.
        if (n.is_number()) {
            if (!JsonToFloat(n, numbers[i])) {
                ctx.Error(NumberProblem(n, "numbers in a key"));
                return false;
            }
        } else if (allowBooleans && i > 0 && n.is_boolean())
            numbers[i] = n.get<bool>() ? 1.0f : 0.0f;
        else {
            ctx.Error("expected numbers in a key, found " + JsonTypeName(n));
            return false;
        }
    }
    if (numbers[0] < 0.0f) {
        ctx.Error(fmt::format("key time {} is negative", numbers[0]));
        return false;
    }
    // Equal times are accepted and make a step: the value jumps from the earlier key to the later
    // one at that moment.
    if (!times.empty() && numbers[0] < times.back()) {
        ctx.Error(fmt::format("key times must not decrease ({} after {})", numbers[0], times.back()));
        return false;
    }
    // Nothing is stored until the whole key has passed, so times and values stay in step even when
    // a key is refused.
    times.push_back(numbers[0]);
    values.insert(values.end(), numbers + 1, numbers + expected);
    return true;
}

// Cubic from v0 to v1, with s running from 0 to 1 over a segment of h seconds. m0 and m1 are
// slopes per second, hence the factor h. For v0 = 0, m0 = 0, v1 = 2, m1 = 1, h = 1 and s = 0.5 the
// result is 1 - 0.125 = 0.875.
float Hermite(float v0, float m0, float v1, float m1, float h, float s) {
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * v0 + (s3 - 2 * s2 + s) * h * m0 + (-2 * s3 + 3 * s2) * v1 + (s3 - s2) * h * m1;
}

}  // namespace

bool AnimationCurve::FromJson(const Json& j, AnimationCurve& out, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected a curve object, found " + JsonTypeName(j));
        return false;
    }
    const std::string outer = ctx.field;
    auto at = [&](const std::string& member) { ctx.field = outer + "." + member; };
    // Any error from here on, even an unknown field, makes the curve unusable, yet reading goes on
    // so that the other members are reported too.
    const std::size_t errorsBefore = ctx.errors.size();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "path" && it.key() != "property" && it.key() != "keys" && it.key() != "interpolation") {
            at(it.key());
            ctx.Error("unknown field of a curve");
        }

    AnimationCurve curve;
    if (auto it = j.find("path"); it != j.end()) {
        at("path");
        FieldCodec<std::string>::Read(*it, curve.path, ctx);
    }
    at("property");
    const AnimatedPropertyInfo* info = nullptr;
    if (auto it = j.find("property"); it == j.end()) {
        ctx.Error("missing property");
    } else if (!it->is_string()) {
        ctx.Error("expected a property name, found " + JsonTypeName(*it));
    } else if (!(info = FindAnimatedProperty(it->get<std::string>()))) {
        ctx.Error("unknown property '" + it->get<std::string>() + "' (known: " + AnimatedPropertyNames() + ")");
    }
    if (auto it = j.find("interpolation"); it != j.end()) {
        at("interpolation");
        const std::string name = it->is_string() ? it->get<std::string>() : "";
        auto found = std::find(std::begin(kInterpolationNames), std::end(kInterpolationNames), name);
        if (found == std::end(kInterpolationNames))
            ctx.Error("expected an interpolation Linear, Smooth or Constant, found " +
                      (it->is_string() ? "'" + name + "'" : JsonTypeName(*it)));
        else
            curve.interpolation = static_cast<CurveInterpolation>(found - std::begin(kInterpolationNames));
    }
    // The property decides how many numbers a key has, so keys cannot be checked when it is
    // missing or unknown.
    if (info) {
        curve.property = info->property;
        curve.width = info->width;
        at("keys");
        auto keys = j.find("keys");
        if (keys == j.end()) {
            ctx.Error("missing keys");
        } else if (!keys->is_array() || keys->empty()) {
            ctx.Error("expected a non-empty array of keys, found " + JsonTypeName(*keys));
        } else {
            const bool active = info->property == AnimatedProperty::Active;
            for (std::size_t i = 0; i < keys->size(); ++i) {
                ctx.field = outer + ".keys[" + std::to_string(i) + "]";
                // Stops at the first bad key, since the order check of later keys would compare
                // with the wrong predecessor.
                if (!ReadKey((*keys)[i], info->width, active, curve.times_, curve.values_, ctx)) break;
            }
        }
    }
    ctx.field = outer;
    if (ctx.errors.size() != errorsBefore) return false;
    curve.Prepare();
    out = std::move(curve);
    return true;
}

// Derives what Evaluate needs from the keys, so it has to run again whenever times_, values_,
// property or width change.
void AnimationCurve::Prepare() {
    // Overrides the interpolation given in the content, so an active curve never yields a blend of
    // two keys.
    if (property == AnimatedProperty::Active) interpolation = CurveInterpolation::Constant;
    const std::size_t n = times_.size();
    const std::size_t w = static_cast<std::size_t>(width);
    tangents_.assign(values_.size(), 0.0f);
    // Interior tangents follow the neighbours; turning points and the ends stay flat.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const float span = times_[i + 1] - times_[i - 1];
        // Three keys sharing one time leave no span to divide by; the tangent stays 0.
        if (span <= 0.0f) continue;
        for (std::size_t c = 0; c < w; ++c) {
            const float before = values_[i * w + c] - values_[(i - 1) * w + c];
            const float after = values_[(i + 1) * w + c] - values_[i * w + c];
            // The product is positive only if the value moves the same way on both sides. Values
            // 0, 2, 3 at times 0, 1, 3 give the middle key a slope of (3 - 0) / 3 = 1; values 0,
            // 2, 1 give it 0.
            if (before * after > 0.0f)
                tangents_[i * w + c] = (values_[(i + 1) * w + c] - values_[(i - 1) * w + c]) / span;
        }
    }
    // Converted once here instead of at every sample. The indexing below relies on rotation keys
    // being three Euler angles in degrees.
    rotations_.clear();
    if (property == AnimatedProperty::LocalRotation)
        for (std::size_t i = 0; i < n; ++i)
            rotations_.push_back(EulerDegrees({values_[i * 3], values_[i * 3 + 1], values_[i * 3 + 2]}));
}

// A blend above 0 guarantees that key i + 1 exists, and Evaluate depends on this when it reads the
// next key. Needs at least one key. With keys at 0 and 1.5, time 0.5 gives key 0 and a blend of
// 1/3.
std::size_t AnimationCurve::Locate(float time, float& blend) const {
    blend = 0.0f;
    // The last key at or before `time` (the later one of keys sharing a time: a step).
    const auto upper = std::upper_bound(times_.begin(), times_.end(), time);
    if (upper == times_.begin()) return 0;
    const std::size_t i = static_cast<std::size_t>(upper - times_.begin()) - 1;
    // At or after the last key the blend stays 0, which holds the last value.
    if (i + 1 >= times_.size()) return i;
    const float span = times_[i + 1] - times_[i];
    if (span > 0.0f && interpolation != CurveInterpolation::Constant) blend = (time - times_[i]) / span;
    return i;
}

// The caller's buffer needs `width` floats, but four for LocalRotation, although its keys have
// three numbers. With no keys `out` is left untouched; FromJson does not accept such a curve.
void AnimationCurve::Evaluate(float time, float* out) const {
    if (times_.empty()) return;
    float blend = 0.0f;
    const std::size_t i = Locate(time, blend);
    const std::size_t w = static_cast<std::size_t>(width);
    if (property == AnimatedProperty::LocalRotation) {
        Quat q = rotations_[i];
        if (blend > 0.0f) {
            // The easing starts and ends each segment at zero speed: a blend of 0.25 becomes
            // 0.0625 * 2.5 = 0.15625, while 0, 0.5 and 1 stay as they are.
            const float f = interpolation == CurveInterpolation::Smooth ? blend * blend * (3.0f - 2.0f * blend) : blend;
            q = glm::slerp(rotations_[i], rotations_[i + 1], f);
        }
        out[0] = q.x;
        out[1] = q.y;
        out[2] = q.z;
        out[3] = q.w;
        return;
    }
    for (std::size_t c = 0; c < w; ++c) {
        const float v0 = values_[i * w + c];
        // Covers constant curves, exact key times and times outside the keys. Returning early
        // matters at the last key, where there is no next value to read.
        if (blend <= 0.0f) {
            out[c] = v0;
            continue;
        }
        const float v1 = values_[(i + 1) * w + c];
        if (interpolation == CurveInterpolation::Smooth)
            out[c] =
                Hermite(v0, tangents_[i * w + c], v1, tangents_[(i + 1) * w + c], times_[i + 1] - times_[i], blend);
        else
            out[c] = v0 + (v1 - v0) * blend;
    }
}

}  // namespace engine
