#pragma once
// Shared pieces of the kiln and settlement pictures: styled words, flames, sparkles, Béziers.
#include <cmath>
#include <string>
#include <vector>

#include "engine/text/FontFace.h"
#include "tools/paint/Canvas.h"
#include "tools/paint/Distance.h"
#include "tools/paint/Noise.h"
#include "tools/paint/TextField.h"

namespace finishing_textures {

using namespace paint;

// The field reaches as far as the widest outline or glow a word gets.
constexpr int kWordPadding = 28;

// A line of text centred on (cx, cy); `size` is the font's ascent-to-descent span in pixels.
inline TextField Words(const engine::FontFace& font, const std::string& text, float size, float cx, float cy,
                       float tracking) {
    TextField field(font, kWordPadding);
    field.Line(text, size, cx, cy, tracking);
    return field;
}

struct WordStyle {
    Rgba top;      // fill at the top of the letters
    Rgba bottom;   // fill at the bottom
    Rgba outline;  // drawn first, `outlineWidth` pixels around the letters
    float outlineWidth = 0.0f;
    Rgba shadow{0, 0, 0, 0};  // a soft copy below the word
    float shadowOffset = 0.0f;
    float shadowSoftness = 6.0f;
    float bold = 0.0f;  // grows the letters by this many pixels
};

// Draws a word whose letters span roughly [top, bottom] vertically (for the gradient).
inline void DrawWord(Canvas& c, const TextField& t, const WordStyle& s, float top, float bottom) {
    if (s.shadow.a > 0.0f) {
        auto shifted = [&](float x, float y) { return t(x, y - s.shadowOffset) - s.bold - s.outlineWidth; };
        c.Glow(shifted, s.shadow, s.shadowSoftness);
    }
    if (s.outlineWidth > 0.0f) c.Fill([&](float x, float y) { return t(x, y) - s.bold - s.outlineWidth; }, s.outline);
    c.Fill([&](float x, float y) { return t(x, y) - s.bold; },
           [&](float, float y) { return Mix(s.top, s.bottom, (y - top) / (bottom - top)); });
}

inline sdf::Point Bezier(const sdf::Point& a, const sdf::Point& b, const sdf::Point& c, const sdf::Point& d, float t) {
    const float u = 1.0f - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// A flame outline in a unit box (y down), placed at (x, y) with the given size.
inline std::vector<sdf::Point> FlameOutline(float x, float y, float size) {
    const sdf::Point curves[][4] = {
        {{0.50f, 0.02f}, {0.60f, 0.20f}, {0.86f, 0.36f}, {0.85f, 0.62f}},
        {{0.85f, 0.62f}, {0.84f, 0.85f}, {0.68f, 0.97f}, {0.50f, 0.97f}},
        {{0.50f, 0.97f}, {0.32f, 0.97f}, {0.15f, 0.85f}, {0.15f, 0.63f}},
        {{0.15f, 0.63f}, {0.15f, 0.46f}, {0.27f, 0.40f}, {0.33f, 0.26f}},
        {{0.33f, 0.26f}, {0.38f, 0.36f}, {0.44f, 0.30f}, {0.50f, 0.02f}},
    };
    std::vector<sdf::Point> pts;
    for (const auto& curve : curves)
        for (int i = 0; i < 16; ++i) {
            const sdf::Point p = Bezier(curve[0], curve[1], curve[2], curve[3], static_cast<float>(i) / 16.0f);
            pts.push_back({x + (p.x - 0.5f) * size, y + (p.y - 0.5f) * size});
        }
    return pts;
}

// Outer flame and a smaller inner tongue, each with its own colours (top to bottom).
inline void DrawFlame(Canvas& c, float x, float y, float size, Rgba outerTop, Rgba outerBottom, Rgba innerTop,
                      Rgba innerBottom) {
    const auto outer = FlameOutline(x, y, size);
    const auto inner = FlameOutline(x, y + size * 0.2f, size * 0.55f);
    const float top = y - size * 0.5f;
    c.Fill([&](float px, float py) { return sdf::Polygon(px, py, outer); },
           [&](float, float py) { return Mix(outerTop, outerBottom, (py - top) / size); });
    c.Fill([&](float px, float py) { return sdf::Polygon(px, py, inner); },
           [&](float, float py) { return Mix(innerTop, innerBottom, (py - top - size * 0.35f) / (size * 0.6f)); });
}

// A four-pointed twinkle.
inline float Sparkle(float x, float y, float cx, float cy, float r) {
    const float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
    return std::min(dx * 0.22f + dy, dy * 0.22f + dx) * 1.0f - r * 0.22f;
}

}  // namespace finishing_textures
