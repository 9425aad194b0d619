#pragma once
// Rotation tweens on a transform, in world or local space.
//
// A quaternion end turns along the shortest arc (slerp); relative, the rotation is applied about
// the object's own axes. Euler ends interpolate the three angles: absolute, each axis takes its
// shorter way round; relative, the angles are added as given, so (0, 360, 0) spins once.
// Rotation tweens write absolute rotations: concurrent ones on one transform do not add up.
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class RotationTween final : public Tween {
public:
    RotationTween(Transform* transform, const Quat& end, bool world, float duration, Ease ease);
    RotationTween(Transform* transform, const Vec3& endEulerDegrees, bool world, float duration, Ease ease);

protected:
    void Begin() override;
    void Evaluate(float eased, float) override;
    void EvaluateEnd(bool forward) override;
    void RestoreStart() override { Write(start_); }

private:
    Quat Read() const;
    void Write(const Quat& q);

    Transform* transform_;  // used only while the base's target ref says it lives
    bool world_;
    bool euler_;
    Quat endRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 endEuler_{0.0f};
    Quat start_{1.0f, 0.0f, 0.0f, 0.0f};
    Quat to_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 startEuler_{0.0f};
    Vec3 toEuler_{0.0f};
};

}  // namespace engine
