#pragma once
// Merges the normals of the vessel's duplicated seam vertices (between layers, at the texture seam
// and along the rim edge) so that the bands render as one smooth surface, and points the lowest
// ring's normals straight out from the axis (or in, for the inner wall).
#include <vector>

#include "engine/math/Math.h"

namespace Kilnvale {

// Maps a vertex's offset from the axis, (x, 0, z) in mesh coordinates, to the radial direction
// that the vessel uses: the vessel's world-to-local linear part followed by its world rotation
// (the stored coordinates are read as world coordinates, as the wheel has always done). For a
// vessel turned about y only, with equal x and z scales s, this is a division by s.
glm::mat3 VesselRadialMap(const engine::Mat4& localToWorld, const engine::Quat& worldRotation);

// Rewrites `normals` in place for a vessel of `layer` layers and `sideCount` vertices a ring, given
// its vertex positions; see the steps in the implementation. Indices past the arrays are skipped.
void RebuildVesselNormals(std::vector<engine::Vec3>& normals, const std::vector<engine::Vec3>& vertices, int sideCount,
                          int layer, const glm::mat3& radialMap);

}  // namespace Kilnvale
