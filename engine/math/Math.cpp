/*
 * Implements the rotation, matrix and easing helpers as free functions without shared state.
 * Angles are degrees at the interface and radians inside.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace engine {

Quat EulerDegrees(const Vec3& degrees) {
    const Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, Vec3(0, 0, 1));
    // The rightmost factor acts first, giving z, then x, then y.
    return qy * qx * qz;
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which this brings back to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 ToEulerDegrees(const Quat& q) {
    // Decompose R = Ry * Rx * Rz. Column 2 of R is R*(0,0,1) = (sy*cx, -sx, cy*cx).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sx = -m[2][1];
    float x, y, z;
    // Near x = ±90 degrees cos(x) approaches zero, and both atan2 calls would work on rounding
    // noise.
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(glm::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        x = sx > 0 ? kPi * 0.5f : -kPi * 0.5f;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat AngleAxisDegrees(float degrees, const Vec3& axis) {
    const float len = glm::length(axis);
    // A zero axis has no direction, so the result is the identity instead of a division by zero.
    if (len <= 0.0f) return Quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Mat4 Trs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns equals multiplying by a scale matrix on the right.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot: from 3 to 10 by 4 gives 7, then 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float SmoothEaseOut(float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace engine
