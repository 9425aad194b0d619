#pragma once
// A tween of one value reached through a getter and a setter: floats, vectors and colours.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace tween_values {
inline float Zero(float) { return 0.0f; }
inline Vec3 Zero(const Vec3&) { return Vec3(0.0f); }
inline Color Zero(const Color&) { return {0.0f, 0.0f, 0.0f, 0.0f}; }

inline float Plus(float a, float b) { return a + b; }
inline Vec3 Plus(const Vec3& a, const Vec3& b) { return a + b; }
inline Color Plus(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float Minus(float a, float b) { return a - b; }
inline Vec3 Minus(const Vec3& a, const Vec3& b) { return a - b; }
inline Color Minus(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

inline float Times(float a, float t) { return a * t; }
inline Vec3 Times(const Vec3& a, float t) { return a * t; }
inline Color Times(const Color& a, float t) { return {a.r * t, a.g * t, a.b * t, a.a * t}; }
}  // namespace tween_values

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // `target` (may be none) is the object whose destruction ends the tween; get and set are only
    // called while it lives.
    ValueTween(Object* target, Getter get, Setter set, const T& end, float duration, Ease ease)
        : Tween(target, duration, ease),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end),
          start_(end),
          lastWritten_(end) {}

protected:
    void Begin() override {
        start_ = get_();
        lastWritten_ = start_;
    }
    void Evaluate(float eased, float) override {
        using namespace tween_values;
        if (IsRelative())
            WriteRelative(Times(end_, eased));
        else
            set_(Plus(start_, Times(Minus(end_, start_), eased)));
    }
    void EvaluateEnd(bool forward) override {
        // Exactly the end (or start) value: no drift from the ease arithmetic.
        if (IsRelative())
            WriteRelative(forward ? end_ : tween_values::Zero(end_));
        else
            set_(forward ? end_ : start_);
    }
    void RestoreStart() override { EvaluateEnd(false); }

private:
    // start_ is the value without our own change. Whatever moved the value since our last write
    // (another relative tween, game code) is folded into it, so changes add up; untouched, it
    // stays bit-exact and the end lands on start + offset.
    void WriteRelative(const T& change) {
        using namespace tween_values;
        const T now = get_();
        if (!(now == lastWritten_)) start_ = Plus(start_, Minus(now, lastWritten_));
        set_(Plus(start_, change));
        lastWritten_ = get_();
    }

    Getter get_;
    Setter set_;
    T end_;  // the end value, or the offset when relative
    T start_;
    T lastWritten_;
};

}  // namespace engine
