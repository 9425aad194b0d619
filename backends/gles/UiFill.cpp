/*
 * Cuts the unit square down to the part a fill shows: one rectangle for the straight methods, a
 * fan around the centre for the radial one. The winding of the fan follows the fill direction, so
 * the triangles must be drawn without face culling.
 */
#include "backends/gles/UiFill.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {

void AddRect(std::vector<engine::Vec2>& out, float x0, float y0, float x1, float y1) {
    out.insert(out.end(), {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}});
}

// Where a ray from the centre at `angle` (radians, 0 = right, counter-clockwise) leaves the square.
engine::Vec2 EdgePoint(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // Stretches the longer component to 0.5. At 45° both are about 0.707, so t is 0.707 and the
    // point is (1, 1). The larger one is never near 0, so the division holds.
    const float t = 0.5f / std::max(std::abs(c), std::abs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

}  // namespace

std::vector<engine::Vec2> FillTriangles(engine::FillMethod method, float amount, int origin, bool clockwise) {
    using engine::FillMethod;
    std::vector<engine::Vec2> out;
    // An unfilled image is shown whole, even with an amount of 0.
    if (method == FillMethod::None) amount = 1.0f;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return out;
    switch (method) {
        case FillMethod::None: AddRect(out, 0.0f, 0.0f, 1.0f, 1.0f); break;
        case FillMethod::Horizontal:
            // Origin 1 fills from the far side: an amount of 0.25 covers x from 0.75 to 1.
            if (origin == 1)
                AddRect(out, 1.0f - amount, 0.0f, 1.0f, 1.0f);
            else
                AddRect(out, 0.0f, 0.0f, amount, 1.0f);
            break;
        case FillMethod::Vertical:
            if (origin == 1)
                AddRect(out, 0.0f, 1.0f - amount, 1.0f, 1.0f);
            else
                AddRect(out, 0.0f, 0.0f, 1.0f, amount);
            break;
        case FillMethod::Radial360: {
            // A fan from the centre, starting at the origin edge's middle and turning by amount * 360°.
            constexpr float kQuarter = engine::kPi * 0.5f;
            static constexpr float kStart[4] = {-kQuarter, 0.0f, kQuarter,
                                                2.0f * kQuarter};  // bottom, right, top, left
            const float start = kStart[std::clamp(origin, 0, 3)];
            const float direction = clockwise ? -1.0f : 1.0f;
            const float sweep = amount * 2.0f * engine::kPi;
            // Corners sit at odd multiples of 45°; each one the sweep passes becomes a fan vertex.
            std::vector<float> angles{start};
            // Index of the first corner strictly past the start. From the bottom (-90°),
            // counter-clockwise gives -1, the corner at -45°; clockwise gives -2, the corner at
            // -135°.
            const float firstCorner = direction > 0.0f ? std::floor((start - kQuarter * 0.5f) / kQuarter + 1.0f)
                                                       : std::ceil((start - kQuarter * 0.5f) / kQuarter - 1.0f);
            for (int k = 0; k < 5; ++k) {
                const float corner = (firstCorner + direction * static_cast<float>(k)) * kQuarter + kQuarter * 0.5f;
                // With an amount of 0.25 from the bottom, the corner 45° on is kept and the one
                // 135° on ends the loop, leaving two triangles. Without the corner, a single
                // triangle would cut it off.
                if ((corner - start) * direction >= sweep) break;
                angles.push_back(corner);
            }
            angles.push_back(start + direction * sweep);
            const engine::Vec2 centre{0.5f, 0.5f};
            for (std::size_t k = 0; k + 1 < angles.size(); ++k)
                out.insert(out.end(), {centre, EdgePoint(angles[k]), EdgePoint(angles[k + 1])});
            break;
        }
    }
    return out;
}

}  // namespace backends
