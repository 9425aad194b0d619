#include "game/shaping/VesselNormals.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace Kilnvale {

namespace {
engine::Vec3 Merge(const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 sum = a + b;
    const float len = glm::length(sum);
    return len > 0.0f ? sum / len : sum;
}
}  // namespace

glm::mat3 VesselRadialMap(const engine::Mat4& localToWorld, const engine::Quat& worldRotation) {
    // The difference of two mapped points is the linear part applied to the difference, so the
    // translation never enters and one matrix serves every vertex.
    return glm::mat3_cast(worldRotation) * glm::inverse(glm::mat3(localToWorld));
}

void RebuildVesselNormals(std::vector<engine::Vec3>& n, const std::vector<engine::Vec3>& v, int sideCount, int layer,
                          const glm::mat3& radialMap) {
    using Index = std::ptrdiff_t;
    const Index size = static_cast<Index>(std::min(n.size(), v.size()));
    const Index S = sideCount, ring2 = 2 * static_cast<Index>(sideCount);
    const Index seamEnd = std::min(size, ring2 * (layer - 1));
    auto at = [&](Index i) -> engine::Vec3& { return n[static_cast<std::size_t>(i)]; };
    auto valid = [&](Index i) { return i >= 0 && i < size; };

    // 1. Layer seams: the lower vertex of layers 1 .. Ly-2 merges with the upper vertex below it.
    for (Index i = ring2; i < seamEnd; i += 2) at(i) = Merge(at(i), at(i + 1 - ring2));
    // 2. The upper vertex of those layers copies the merged lower vertex above it; below the top
    //    layer that is the top layer's own lower normal, not merged.
    for (Index i = ring2 + 1; i < seamEnd; i += 2)
        if (valid(i + ring2 - 1)) at(i) = at(i + ring2 - 1);
    // 3. Lowest layer: radial normals at the ground (not normalised), upper vertices copied.
    for (Index j = 0; j < std::min(size, ring2); ++j) {
        if (j % 2 == 0) {
            const engine::Vec3& p = v[static_cast<std::size_t>(j)];
            const engine::Vec3 r = radialMap * engine::Vec3(p.x, 0.0f, p.z);
            at(j) = j < S ? r : -r;
        } else if (valid(j + ring2 - 1)) {
            at(j) = at(j + ring2 - 1);
        }
    }
    // 4. Texture seam: the first and the last column of every ring share one normal.
    for (Index k = 0; k < layer; ++k) {
        for (Index start : {ring2 * k, ring2 * k + S}) {
            for (Index off : {Index{0}, Index{1}}) {
                const Index first = start + off, last = start + S - 2 + off;
                if (!valid(first) || !valid(last)) continue;
                at(first) = Merge(at(first), at(last));
                at(last) = at(first);
            }
        }
    }
    // 5. Rim edge: each wall-top vertex merges with the rim vertex on it, then the rim takes it.
    const Index top = ring2 * (layer - 1), rim = ring2 * layer;
    for (Index i = std::max<Index>(top, 0); i < size; ++i) {
        if (i < top + S) {
            if (i % 2 == 1 && valid(i + ring2 - 1)) at(i) = Merge(at(i), at(i + ring2 - 1));
        } else if (i < rim) {
            if (i % 2 == 1 && valid(i + S)) at(i) = Merge(at(i), at(i + S));
        } else if (i % 2 == 0) {
            if (valid(i - ring2 + 1)) at(i) = at(i - ring2 + 1);
        } else if (valid(i - S)) {
            at(i) = at(i - S);
        }
    }
}

}  // namespace Kilnvale
