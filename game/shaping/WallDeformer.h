#pragma once
// One frame of pushing the vessel's walls out (or in) around the height a touch landed at: every
// vertex within half a band of that height moves along its radial direction by a cosine falloff of
// its distance, up to the limit of its wall.
#include <vector>

#include "engine/math/Math.h"

namespace Kilnvale {

struct WallDeformSettings {
    float touchWorldY = 0.0f;     // world height the touch landed at
    float bandHalfHeight = 1.0f;  // 5 layer heights, taken as a world distance
    float dropRatio = 0.01f;      // the move at the touch height
    int sideCount = 0;            // vertices a ring
    int layer = 0;
    // Radius limits of the outer wall; the inner wall's are these less the wall thickness.
    float outerMax = 2.0f;
    float outerMin = 0.5f;
    float thickness = 0.2f;
    bool bigger = true;
};

// Moves `vertices` (mesh coordinates) in place. `localToWorld` places them for the band test;
// `radialMap` (see VesselRadialMap) gives each vertex's radial vector. Returns how many moved.
int DeformWalls(std::vector<engine::Vec3>& vertices, const WallDeformSettings& settings,
                const engine::Mat4& localToWorld, const glm::mat3& radialMap);

}  // namespace Kilnvale
