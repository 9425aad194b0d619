#include "game/shaping/WallDeformer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Kilnvale {

namespace {

// Wall vertices sit in rings of `sideCount`, outer and inner alternating; rim vertices alternate
// outer and inner edge one by one.
bool IsInnerWall(std::size_t i, const WallDeformSettings& s) {
    const std::size_t wallEnd = 2u * static_cast<std::size_t>(s.sideCount) * static_cast<std::size_t>(s.layer);
    if (i < wallEnd) return (i / static_cast<std::size_t>(s.sideCount)) % 2 == 1;
    return i % 2 == 1;
}

// The cosine is dear, and a ring holds only two heights (lower and upper vertices alternate), so
// the last two heights seen keep their falloff.
class FalloffCache {
public:
    explicit FalloffCache(const WallDeformSettings& s) : s_(s) {}
    float At(float dv) {
        for (auto& e : entries_)
            if (e.valid && e.dv == dv) return e.f;
        Entry& e = entries_[next_];
        next_ ^= 1;
        e = {true, dv, s_.dropRatio * std::cos(dv / s_.bandHalfHeight * engine::kPi * 0.5f)};
        return e.f;
    }

private:
    struct Entry {
        bool valid = false;
        float dv = 0.0f;
        float f = 0.0f;
    };
    const WallDeformSettings& s_;
    Entry entries_[2];
    int next_ = 0;
};

}  // namespace

int DeformWalls(std::vector<engine::Vec3>& vertices, const WallDeformSettings& s, const engine::Mat4& localToWorld,
                const glm::mat3& radialMap) {
    if (s.sideCount <= 0) return 0;
    const engine::Vec4 yRow{localToWorld[0][1], localToWorld[1][1], localToWorld[2][1], localToWorld[3][1]};
    const float innerMax = s.outerMax - s.thickness, innerMin = s.outerMin - s.thickness;
    FalloffCache falloff(s);
    int moved = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        engine::Vec3& p = vertices[i];
        const float worldY = yRow.x * p.x + yRow.y * p.y + yRow.z * p.z + yRow.w;
        const float dv = std::abs(s.touchWorldY - worldY);
        if (dv >= s.bandHalfHeight) continue;
        const engine::Vec3 r = radialMap * engine::Vec3(p.x, 0.0f, p.z);
        const float m = glm::length(r);
        if (!(m > 0.0f)) continue;  // on the axis: no direction to move in
        const engine::Vec3 n = r / m;
        const bool inner = IsInnerWall(i, s);
        const float rMax = inner ? innerMax : s.outerMax, rMin = inner ? innerMin : s.outerMin;
        const float f = falloff.At(dv);
        // Beyond the limit already, the step is negative and puts the vertex back onto it.
        if (s.bigger)
            p += n * std::min(f, rMax - m);
        else
            p -= n * std::min(f, m - rMin);
        ++moved;
    }
    return moved;
}

}  // namespace Kilnvale
