#pragma once
// A ray in some shape's local space. The direction is not normalised: a world ray brought into a
// scaled collider's space keeps its parameter t, so a hit's t means the same thing in both spaces.
#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Vec3 At(float t) const { return origin + direction * t; }
};

struct ShapeHit {
    float t = 0.0f;          // hit = ray.At(t)
    Vec3 point{0.0f};        // in the shape's local space
    Vec3 normal{0.0f};       // unit length, local space, facing the ray's origin side
    int triangle = -1;       // mesh hits: index of the triangle (its first index is 3 * triangle)
    Vec3 barycentric{0.0f};  // mesh hits: weights of the triangle's three vertices
};

}  // namespace engine
