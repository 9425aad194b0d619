/*
 * Checks the triangles that FillTriangles makes for partly filled images, in a unit square with y
 * pointing up. The result is a flat list with three points to a triangle, which two helpers
 * measure: Area sums the sizes and Covers tests single points. Together they pin down a fill
 * without fixing how it is cut into triangles: the area shows how much is filled, the sample
 * points show which part.
 */
#include "backends/gles/UiFill.h"

#include <gtest/gtest.h>

#include <cmath>

namespace backends {
namespace {

using engine::FillMethod;

// The absolute value makes winding irrelevant, and an empty list gives 0. Overlapping triangles
// count twice, so overlap shows up as too large an area.
float Area(const std::vector<engine::Vec2>& t) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const engine::Vec2 a = t[i + 1] - t[i], b = t[i + 2] - t[i];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

// Whether any triangle covers point p.
bool Covers(const std::vector<engine::Vec2>& t, engine::Vec2 p) {
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        auto side = [&](engine::Vec2 a, engine::Vec2 b) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        const float d0 = side(t[i], t[i + 1]), d1 = side(t[i + 1], t[i + 2]), d2 = side(t[i + 2], t[i]);
        // A point is inside when it lies on the same side of all three edges, whichever way the
        // triangle winds. Zero counts for both signs, so points on an edge are covered.
        if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) return true;
    }
    return false;
}

TEST(UiFill, CoversTheRightPartOfTheImage) {
    struct Case {
        const char* what;
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        float area;
        // Sample points keep clear of the cut, such as 0.25 and 0.35 around a cut at 0.3, so
        // rounding cannot decide the result. A full image has no outside points.
        std::vector<engine::Vec2> inside, outside;
    };
    const Case cases[] = {
        {"none ignores amount", FillMethod::None, 0.2f, 0, true, 1.0f, {{0.9f, 0.9f}}, {}},
        {"horizontal from left", FillMethod::Horizontal, 0.3f, 0, true, 0.3f, {{0.25f, 0.5f}}, {{0.35f, 0.5f}}},
        {"horizontal from right", FillMethod::Horizontal, 0.3f, 1, true, 0.3f, {{0.75f, 0.5f}}, {{0.65f, 0.5f}}},
        {"vertical from top", FillMethod::Vertical, 0.5f, 1, true, 0.5f, {{0.5f, 0.6f}}, {{0.5f, 0.4f}}},
        {"radial quarter clockwise from top",
         FillMethod::Radial360,
         0.25f,
         2,
         true,
         0.25f,
         {{0.8f, 0.8f}},
         {{0.2f, 0.8f}, {0.8f, 0.2f}}},
        {"radial quarter counter-clockwise from top",
         FillMethod::Radial360,
         0.25f,
         2,
         false,
         0.25f,
         {{0.2f, 0.8f}},
         {{0.8f, 0.8f}}},
        {"radial half clockwise from bottom",
         FillMethod::Radial360,
         0.5f,
         0,
         true,
         0.5f,
         {{0.2f, 0.5f}},
         {{0.8f, 0.5f}}},
        {"radial three quarters from right",
         FillMethod::Radial360,
         0.75f,
         1,
         false,
         0.75f,
         {{0.8f, 0.8f}, {0.2f, 0.8f}, {0.2f, 0.2f}},
         {{0.8f, 0.2f}}},
        {"radial full", FillMethod::Radial360, 1.0f, 3, true, 1.0f, {{0.05f, 0.05f}, {0.95f, 0.95f}}, {}},
        {"over one clamps", FillMethod::Horizontal, 1.7f, 0, true, 1.0f, {{0.99f, 0.5f}}, {}},
    };
    for (const Case& c : cases) {
        const auto t = FillTriangles(c.method, c.amount, c.origin, c.clockwise);
        EXPECT_NEAR(Area(t), c.area, 1e-4f) << c.what;
        for (auto p : c.inside) EXPECT_TRUE(Covers(t, p)) << c.what << " at " << p.x << "," << p.y;
        for (auto p : c.outside) EXPECT_FALSE(Covers(t, p)) << c.what << " at " << p.x << "," << p.y;
        // The small margin allows for float rounding at the borders; anything further out would
        // draw outside the image.
        for (auto p : t) EXPECT_TRUE(p.x >= -1e-5f && p.x <= 1.00001f && p.y >= -1e-5f && p.y <= 1.00001f) << c.what;
    }
}

TEST(UiFill, NothingAtZero) {
    // FillMethod::None is left out because it ignores the amount and fills the whole image, as the
    // first case above shows.
    for (auto method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        EXPECT_TRUE(FillTriangles(method, 0.0f, 0, true).empty());
}

}  // namespace
}  // namespace backends
