#pragma once
// The menu's teapot pictures, one per design, in the colours and with the pattern and knob its
// "menu" picture names.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "UiStyle.h"

namespace ui_textures {

struct MenuTeapot {
    std::string picture;
    Rgba body, lid, spout;
    std::string pattern;  // "stripes", "lily", "ribs" or none
    std::string knob;     // "stalk", "frog", "stem" or none
};

using Pattern = std::function<void(Canvas&, float cx, float cy, float rx, float ry)>;
using Knob = std::function<void(Canvas&, float x, float y)>;

// How far from the centre line a meridian at `k` of the half width sits at height y, and how much
// it is foreshortened there (1 at the equator, 0 at the poles).
inline float Bend(float y, float cy, float ry) {
    const float ny = (y - cy) / ry;
    return std::sqrt(std::max(0.0f, 1.0f - ny * ny));
}

inline void WatermelonStripes(Canvas& c, float cx, float cy, float rx, float ry) {
    const Shape body = Ellipse(cx, cy, rx - 1, ry - 1);
    for (const float k : {-0.75f, -0.4f, 0.0f, 0.4f, 0.75f}) {
        const Shape stripe = [=](float x, float y) {
            const float bend = Bend(y, cy, ry);
            const float sx = cx + k * rx * bend + std::sin((y - cy) / ry * 9.0f) * 4.0f;
            return std::fabs(x - sx) - 7 * bend - 1.5f;
        };
        c.Fill(Intersect(stripe, body), Rgba{0.16f, 0.33f, 0.17f, 0.85f}, 2.0f);
    }
}

inline void LilyBand(Canvas& c, float cx, float cy, float rx, float ry) {
    const Shape body = Ellipse(cx, cy, rx - 1, ry - 1);
    c.Fill(Intersect([=](float x, float y) { return std::fabs(y - (cy + 26)) - 10 - 4 * std::sin((x - cx) / 9.0f); },
                     body),
           Rgba{0.36f, 0.52f, 0.28f, 0.9f}, 2.0f);
    c.Fill(Intersect(Circle(cx - 30, cy + 22, 11), body), Hex(0xEBA6B8), 1.5f);
}

// Seams running from the lid to the foot, bowed with the body, each with a lit edge beside it.
inline void PumpkinRibs(Canvas& c, float cx, float cy, float rx, float ry) {
    const Shape body = Ellipse(cx, cy, rx - 1, ry - 1);
    for (const float k : {-0.8f, -0.45f, 0.0f, 0.45f, 0.8f}) {
        const auto seam = [=](float shift) {
            return Intersect(
                [=](float x, float y) {
                    const float bend = Bend(y, cy, ry);
                    return std::fabs(x - (cx + k * rx * bend) - shift) - 2.2f * bend - 0.6f;
                },
                body);
        };
        c.Fill(seam(0.0f), Rgba{0.55f, 0.24f, 0.06f, 0.75f}, 2.0f);
        c.Fill(seam(5.0f), Rgba{1.0f, 0.8f, 0.5f, 0.25f}, 3.0f);
    }
}

inline void WatermelonKnob(Canvas& c, float x, float y) {
    c.Fill(Capsule(x, y + 4, x + 6, y - 12, 4), Hex(0x5C7A3A));
    c.Fill(Ellipse(x + 14, y - 12, 10, 5), Hex(0x7FA24E));
}

inline void FrogKnob(Canvas& c, float x, float y) {
    c.Fill(Ellipse(x, y + 2, 26, 14), Shade(Hex(0x6E9B4C), x, y, 26, 16));
    for (const float ex : {x - 13, x + 13}) {
        c.Fill(Circle(ex, y - 9, 8), Shade(Hex(0x7FAE58), ex, y - 9, 8, 8));
        c.Fill(Circle(ex, y - 9, 4.5f), kWhite);
        c.Fill(Circle(ex + 1, y - 9, 2.4f), Rgba{0.1f, 0.1f, 0.08f, 1});
    }
    c.Fill(Arc(x, y, 10, 2.8f, 20, 160), Rgba{0.2f, 0.3f, 0.15f, 1});
}

inline void PumpkinStem(Canvas& c, float x, float y) {
    c.Fill(Capsule(x - 2, y + 6, x + 2, y - 12, 6), Shade(Hex(0x6E5A2A), x, y - 4, 8, 14));
    c.Fill(Capsule(x + 2, y - 12, x + 12, y - 16, 4), Hex(0x5E4C22));
    c.Fill(Ellipse(x - 16, y - 4, 12, 6), Hex(0x5F8A3A));
}

inline void Teapot(Writer& write, const MenuTeapot& t) {
    static const std::map<std::string, Pattern> patterns{
        {"stripes", WatermelonStripes}, {"lily", LilyBand}, {"ribs", PumpkinRibs}};
    static const std::map<std::string, Knob> knobs{
        {"stalk", WatermelonKnob}, {"frog", FrogKnob}, {"stem", PumpkinStem}};
    Canvas c(320, 256);
    const float cx = 150, cy = 150, rx = 84, ry = 70;
    // Shadow on the table.
    c.Fill(Ellipse(cx, 226, 100, 12), Rgba{0.35f, 0.2f, 0.12f, 0.22f}, 10.0f);
    // Handle behind the body on the left, spout on the right.
    c.Fill(Intersect(Ring(cx - 86, 140, 34, 20), LeftOf(cx - 60)), Shade(t.spout, cx - 86, 140, 44, 44));
    const Shape spout = Polygon({{cx + 62, 170},
                                 {cx + 72, 130},
                                 {cx + 118, 80},
                                 {cx + 134, 78},
                                 {cx + 132, 92},
                                 {cx + 96, 150},
                                 {cx + 78, 188}});
    c.Fill(spout, Shade(t.spout, cx + 100, 130, 60, 70));
    c.Fill(Ellipse(cx, cy, rx, ry), Shade(t.body, cx, cy, rx, ry));
    if (const auto p = patterns.find(t.pattern); p != patterns.end()) p->second(c, cx, cy, rx, ry);
    c.Fill(Ellipse(cx, cy - ry + 8, 50, 12), Shade(t.lid, cx, cy - ry + 8, 50, 14));
    c.Fill(Ellipse(cx, cy - ry + 2, 44, 9), Shade(t.lid, cx, cy - ry, 44, 20));
    if (const auto k = knobs.find(t.knob); k != knobs.end())
        k->second(c, cx, cy - ry - 8);
    else
        c.Fill(Ellipse(cx, cy - ry - 8, 12, 10), Shade(t.lid, cx, cy - ry - 10, 12, 12));
    // A soft foot ring.
    c.Fill(Subtract(Ellipse(cx, cy + ry - 6, 54, 10), [=](float, float y) { return (cy + ry - 8) - y; }),
           Shade(kClayDark, cx, cy + ry, 60, 20));
    write(c, t.picture);
}

}  // namespace ui_textures
