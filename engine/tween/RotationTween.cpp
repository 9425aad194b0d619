/*
 * Reads the start rotation in Begin, fixes the end there, and then writes blends between the two
 * through the world or local accessors chosen at construction. Euler tweens blend angle triples
 * and convert each result, quaternion tweens slerp; both finish on the stored to_ or start_.
 */
#include "engine/tween/RotationTween.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
// The same angle as `degrees`, moved into [-180, 180).
float ShortestTurn(float degrees) {
    float d = std::fmod(degrees + 180.0f, 360.0f);
    // fmod keeps the sign of its input, so -190 gives -10 here, becomes 350 and returns 170.
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}
}  // namespace

RotationTween::RotationTween(Transform* transform, const Quat& end, bool world, float duration, Ease ease)
    : Tween(transform, duration, ease),
      transform_(transform),
      world_(world),
      euler_(false),
      endRotation_(glm::normalize(end)) {}

RotationTween::RotationTween(Transform* transform, const Vec3& endEulerDegrees, bool world, float duration, Ease ease)
    : Tween(transform, duration, ease),
      transform_(transform),
      world_(world),
      euler_(true),
      endEuler_(endEulerDegrees) {}

Quat RotationTween::Read() const { return world_ ? transform_->rotation() : transform_->localRotation(); }

void RotationTween::Write(const Quat& q) {
    if (world_)
        transform_->SetRotation(q);
    else
        transform_->SetLocalRotation(q);
}

void RotationTween::Begin() {
    start_ = Read();
    if (euler_) {
        startEuler_ = ToEulerDegrees(start_);
        if (IsRelative()) {
            toEuler_ = startEuler_ + endEuler_;
        } else {
            // From 350 to 10 the difference -340 becomes 20, so the angle runs up to 370 rather
            // than back through 180.
            const Vec3 d = endEuler_ - startEuler_;
            toEuler_ = startEuler_ + Vec3(ShortestTurn(d.x), ShortestTurn(d.y), ShortestTurn(d.z));
        }
        // An absolute end is built from the angles as given; toEuler_ may differ from them by
        // whole turns.
        to_ = IsRelative() ? EulerDegrees(toEuler_) : EulerDegrees(endEuler_);
    } else {
        to_ = IsRelative() ? glm::normalize(start_ * endRotation_) : endRotation_;
    }
}

void RotationTween::Evaluate(float eased, float) {
    if (euler_)
        Write(EulerDegrees(startEuler_ + (toEuler_ - startEuler_) * eased));
    else
        Write(glm::slerp(start_, to_, eased));
}

void RotationTween::EvaluateEnd(bool forward) { Write(forward ? to_ : start_); }

}  // namespace engine
