#pragma once
// Where a point lies against a body's mesh, in world space.
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace teapot_test {

struct SurfacePoint {
    float distance = 0.0f;      // from the point to the nearest triangle
    engine::Vec3 normal{0.0f};  // that triangle's front, unit length
};

// The triangle of `body`'s mesh (its mesh holder's) nearest to `p`.
SurfacePoint NearestOnBody(const engine::GameObject& body, const engine::Vec3& p);

}  // namespace teapot_test
