#pragma once
// The menu and HUD look: the warm clay palette, the soft drop shadow, sphere shading and the pill
// every bar and button is cut from. Icons are white so their Image colour tints them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/paint/Canvas.h"
#include "tools/paint/PictureFolder.h"
#include "tools/paint/Shapes.h"

namespace ui_textures {

using namespace paint;
using Paint = std::function<Rgba(float, float)>;

inline const Rgba kPaperDeep = Hex(0xF2E4D2);
inline const Rgba kClay = Hex(0xC8734A);
inline const Rgba kClayLight = Hex(0xDE9466);
inline const Rgba kClayDark = Hex(0x9E5434);
inline const Rgba kBorder = Hex(0xE0C7AC);
inline const Rgba kGold = Hex(0xE8B04A);
inline const Rgba kGoldLight = Hex(0xF4CF7A);
inline const Rgba kSage = Hex(0x8FA98A);
inline const Rgba kCreamTop{1.0f, 0.985f, 0.96f, 1.0f};

using Writer = PictureFolder;

inline Paint VGrad(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}
inline Paint HGrad(Rgba left, Rgba right, float x0, float x1) {
    return [=](float x, float) { return Mix(left, right, (x - x0) / (x1 - x0)); };
}

// A body lit like a sphere: lambert plus a soft highlight, on the ellipse's pseudo normal.
inline Paint Shade(Rgba base, float cx, float cy, float rx, float ry, float gloss = 0.35f) {
    const float ln = std::sqrt(0.45f * 0.45f + 0.55f * 0.55f + 0.70f * 0.70f);
    const float lx = -0.45f / ln, ly = -0.55f / ln, lz = 0.70f / ln;
    return [=](float x, float y) {
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        const float k = nx * nx + ny * ny;
        const float nz = std::sqrt(std::max(0.0f, 1.0f - std::min(k, 1.0f)));
        const float lambert = std::max(0.0f, nx * lx + ny * ly + nz * lz);
        const float hx = lx, hy = ly, hz = lz + 1.0f;
        const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        const float s = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl), 24.0f) * gloss;
        const float v = 0.58f + 0.47f * lambert;
        return Rgba{std::min(1.0f, base.r * v + s), std::min(1.0f, base.g * v + s), std::min(1.0f, base.b * v + s),
                    base.a};
    };
}

// A soft drop shadow of the shape, blurred over `radius` pixels, shifted down by dy.
inline void DropShadow(Canvas& c, const Shape& f, float radius, float alpha, float dy = 0.0f) {
    c.Fill([&](float x, float y) { return f(x, y - dy) - radius * 0.5f; },
           [&](float x, float y) {
               return Rgba{0.35f, 0.2f, 0.12f, alpha * std::clamp(-f(x, y - dy) / radius + 0.5f, 0.0f, 1.0f)};
           });
}

// The band along the inside of a shape's edge, `width` pixels wide.
inline Shape InnerBand(const Shape& f, float width) { return Subtract(f, Grow(f, -width)); }

struct PillLook {
    Paint paint;
    Rgba borderColour = kClear;
    float borderWidth = 0.0f;
    Rgba glow = kClear;
    float shadowAlpha = 0.0f;
    float margin = 0.0f;
};

inline void Pill(Writer& write, const std::string& name, int w, int h, const PillLook& look) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), m = look.margin;
    const float r = (fh - 2 * m) / 2;
    const Shape f = RoundBox(fw / 2, fh / 2, fw / 2 - m, fh / 2 - m, r);
    if (look.shadowAlpha > 0) DropShadow(c, f, m * 0.9f, look.shadowAlpha, m * 0.35f);
    if (look.paint) c.Fill(f, look.paint);
    if (look.glow.a > 0)
        c.Fill(RoundBox(fw / 2, m + r * 0.55f, fw / 2 - m - r * 0.6f, r * 0.28f, r * 0.28f), look.glow, 3.0f);
    if (look.borderWidth > 0) c.Fill(InnerBand(f, look.borderWidth), look.borderColour);
    write(c, name);
}

}  // namespace ui_textures
