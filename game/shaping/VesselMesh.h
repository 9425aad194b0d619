#pragma once
// The wheel vessel's mesh as plain arrays: an open, thick-walled cylinder of stacked bands, each
// band with its own outer and inner ring, closed at the top by a flat rim and open at the bottom.
//
// Layout, with N columns and S = 2N vertices a ring:
//   layer L (0 .. layer-1) starts at 2S*L: the outer ring (column k: lower 2k, upper 2k+1), then
//   the inner ring at +S in the same pattern; the rim (2S*layer on) holds, per column, the outer
//   then the inner top vertex. Neighbouring layers do not share vertices, so the seams are
//   duplicated positions that the normal rebuild merges.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace Kilnvale {

struct VesselShape {
    int details = 40;     // angular steps around the vessel
    float height = 0.2f;  // height of one layer
    int layer = 10;       // layers stacked from y = 0 upward
    float outerRadius = 1.0f;
    float innerRadius = 0.8f;
    float fullAngle = 6.2831855f;  // the angle swept around the vessel
};

struct VesselMeshData {
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uvs;
    std::vector<std::int32_t> triangles;
    int columns = 0;    // N
    int sideCount = 0;  // S = 2N, vertices in one wall ring
};

// The number of columns: the single-precision running sums 0, a, 2a, ... (a = fullAngle / details,
// each sum the previous plus a) that do not exceed fullAngle + a. Usually details + 1 (the last
// column closes the seam on the first), sometimes details + 2 when the sum falls short of 2*pi.
// Zero when details is not positive.
int VesselColumnCount(int details, float fullAngle = 6.2831855f);

// The whole mesh in the layout above; empty (with an error logged) for details below 1.
VesselMeshData BuildVesselMesh(const VesselShape& shape);

}  // namespace Kilnvale
