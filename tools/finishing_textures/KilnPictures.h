/*
 * Each function here makes a new Canvas, paints it from back to front and returns it, so the order
 * of calls inside a function is the stacking order. Shapes are lambdas giving a distance in
 * pixels, negative inside; shifting the sample point moves a shape and subtracting a number grows
 * it, which lets one lambda serve as both shadow and body. The functions keep no state and can be
 * called in any order. Ring and RingPlate are tied together by kRingRadius and a common centre, so
 * a change of scale has to go through that constant.
 */
#pragma once
// The kiln form's pictures: start control, timing ring and its plate, hint panel, result
// banners and words, and the burst.
#include <cmath>
#include <string>

#include "Drawing.h"

namespace finishing_textures {

// The ring's stroke radius in its 512 texture; the plate marks the grade edges at 0.8 and 0.6 of it.
constexpr float kRingRadius = 232.0f;

inline Canvas StartButton() {
    Canvas c(512, 512);
    c.Glow([](float x, float y) { return sdf::Circle(x, y, 256, 270, 222); }, Hex(0x3a1608, 0.45f), 24.0f);
    c.Fill([](float x, float y) { return sdf::Circle(x, y, 256, 256, 226); },
           [](float x, float y) {
               // The gradient is centred 46 px above the disc's own centre, so light seems to fall
               // from above: d is about 0.62 at the top rim and 0.94 at the bottom one, where the
               // dark red takes over.
               const float d = std::hypot(x - 256, y - 210) / 290.0f;
               return Mix(Mix(Hex(0xffd98a), Hex(0xf08a3a), d * 1.3f), Hex(0xb8401b), Smooth(0.55f, 1.0f, d));
           });
    // Width 9 at radius 222 covers 217.5 to 226.5, which just hides the disc's edge at 226.
    c.Fill([](float x, float y) { return sdf::Ring(x, y, 256, 256, 222, 9); }, Hex(0x8f3212));
    c.Fill([](float x, float y) { return sdf::Ring(x, y, 256, 256, 210, 3); }, Hex(0xffe2a8, 0.55f));
    // Gloss over the top half.
    c.Fill([](float x, float y) { return (std::hypot(x - 256, (y - 168) * 1.8f) - 150.0f) / 1.8f; },
           [](float, float y) { return Hex(0xffffff, 0.32f * (1.0f - Smooth(90, 240, y))); });
    // Drawn last so that the gloss does not wash over it.
    DrawFlame(c, 256, 268, 230, Hex(0xfffdf5), Hex(0xfff0d2), Hex(0xffc24a), Hex(0xff8a2a));
    return c;
}

inline Canvas Flame() {
    Canvas c(256, 256);
    DrawFlame(c, 128, 130, 230, Hex(0xffffff), Hex(0xfff3dc), Hex(0xffe4a6), Hex(0xffc877));
    return c;
}

// The stroke ends at 232 + 7 = 239 and the glow adds 18, which uses up the 256 px to the texture's
// edge. A wider stroke or glow would be cut off flat.
inline Canvas Ring() {
    Canvas c(512, 512);
    auto ring = [](float x, float y) { return sdf::Ring(x, y, 256, 256, kRingRadius, 14); };
    c.Glow(ring, Hex(0xffa53d, 0.55f), 18.0f);
    // Across the stroke the ratio only runs from about 0.87 to 0.92, so the ring is nearly one
    // colour, close to the second.
    c.Fill(ring,
           [](float x, float y) { return Mix(Hex(0xfff7d8), Hex(0xffd27a), std::hypot(x - 256, y - 256) / 260.0f); });
    c.Fill([](float x, float y) { return sdf::Ring(x, y, 256, 256, kRingRadius, 3); }, Hex(0xffffff, 0.9f));
    return c;
}

inline Canvas RingPlate() {
    Canvas c(512, 512);
    // 185.6 and 139.2 px. Ring's picture laid over the plate at scale 0.8 has its stroke centred
    // on the gold line, and at 0.6 on the red one.
    const float perfect = kRingRadius * 0.8f, great = kRingRadius * 0.6f;
    c.Glow([](float x, float y) { return sdf::Circle(x, y, 256, 256, 246); }, Hex(0x1a0a05, 0.35f), 8.0f);
    c.Fill([](float x, float y) { return sdf::Circle(x, y, 256, 256, 248); }, Hex(0x2b140b, 0.62f));
    // Zones: early presses (outside the gold line) are perfect, then good, inside the red line spoiled.
    c.Fill(
        [&](float x, float y) {
            // max(a, -b) keeps what is inside a and outside b, here a band from 185.6 to 242. At
            // radius 200 the two terms are -42 and -14.4, so the point is inside; at 180 the
            // second is +5.6, so it is not.
            return std::max(sdf::Circle(x, y, 256, 256, kRingRadius + 10), -sdf::Circle(x, y, 256, 256, perfect));
        },
        Hex(0xf6c65c, 0.26f));
    c.Fill([&](float x,
               float y) { return std::max(sdf::Circle(x, y, 256, 256, perfect), -sdf::Circle(x, y, 256, 256, great)); },
           Hex(0xee8d3c, 0.22f));
    // The tint deepens inwards, from alpha 0.18 at the red line to 0.40 at the centre.
    c.Fill(
        [&](float x, float y) { return sdf::Circle(x, y, 256, 256, great); },
        [&](float x, float y) { return Hex(0xc2321f, 0.18f + 0.22f * (1.0f - std::hypot(x - 256, y - 256) / great)); });
    // The lines come after the zones because they cover the seams where two translucent tints
    // meet.
    c.Fill([&](float x, float y) { return sdf::Ring(x, y, 256, 256, perfect, 6); }, Hex(0xffd66e));
    c.Fill([&](float x, float y) { return sdf::Ring(x, y, 256, 256, great, 6); }, Hex(0xe8482c));
    c.Fill([](float x, float y) { return sdf::Ring(x, y, 256, 256, 248, 3); }, Hex(0xf7e2bf, 0.7f));
    return c;
}

inline Canvas TipPanel() {
    Canvas c(920, 180);
    // The box spans y 16 to 160. The 20 px left below hold the shadow, which is moved down 6 and
    // fades over 12.
    auto box = [](float x, float y) { return sdf::RoundRect(x, y, 460, 88, 440, 72, 40); };
    c.Glow([&](float x, float y) { return box(x, y - 6); }, Hex(0x140803, 0.35f), 12.0f);
    c.Fill(box, [](float, float y) { return Mix(Hex(0x552a16, 0.88f), Hex(0x2f160b, 0.88f), (y - 16) / 144); });
    c.Fill([&](float x, float y) { return std::fabs(sdf::RoundRect(x, y, 460, 88, 430, 62, 32)) - 1.5f; },
           Hex(0xe9b562, 0.85f));
    return c;
}

// A banner behind the result word: a band with folded tails and a bright trim.
inline Canvas ResultBanner(Rgba bandTop, Rgba bandBottom, Rgba tail, Rgba trim) {
    Canvas c(1000, 320);
    const float cy = 160;
    auto tailShape = [&](float x, float y) {
        // Only the left tail is described; x = 970 is looked up as 30, which gives the right one.
        const float mx = x < 500 ? x : 1000 - x;  // mirrored
        // The last point is the notch, halfway down the outer side. The inner side at x = 190 lies
        // under the band, which starts at x = 100, so no gap can show.
        return sdf::Polygon(mx, y, {{30, cy - 70}, {190, cy - 70}, {190, cy + 90}, {30, cy + 90}, {90, cy + 10}});
    };
    // min joins tails and band into one shape, so the shadow does not darken twice where they
    // overlap.
    c.Glow(
        [&](float x, float y) { return std::min(tailShape(x, y - 8), sdf::RoundRect(x, y - 8, 500, cy, 400, 92, 26)); },
        Hex(0x1a0a04, 0.35f), 14.0f);
    c.Fill(tailShape, tail);
    c.Fill([&](float x, float y) { return sdf::RoundRect(x, y, 500, cy, 400, 92, 26); },
           [&](float, float y) { return Mix(bandTop, bandBottom, (y - (cy - 92)) / 184); });
    c.Fill([&](float x, float y) { return std::fabs(sdf::RoundRect(x, y, 500, cy, 384, 76, 18)) - 2.0f; }, trim);
    c.Fill(
        [&](float x, float y) {
            // An ellipse 90 px high and 288 px wide from its centre, clipped to the band less 2 px
            // so the gloss stays off the rim.
            return std::max(std::hypot((x - 500) / 3.2f, y - (cy - 50)) - 90.0f,
                            sdf::RoundRect(x, y, 500, cy, 398, 90, 24));
        },
        [&](float, float y) { return Hex(0xffffff, 0.18f * (1.0f - Smooth(cy - 92, cy, y))); });
    // Each entry is x, y and reach: the tips of the first lie 26 px from its centre.
    const float sparkles[][3] = {{120, 52, 26}, {885, 60, 30}, {70, 250, 18}, {935, 262, 20}, {820, 28, 14}};
    for (const auto& s : sparkles)
        c.Fill([&](float x, float y) { return Sparkle(x, y, s[0], s[1], s[2]); }, Hex(0xfff4cf, 0.95f));
    return c;
}

inline Canvas ResultWord(const engine::FontFace& font, const std::string& word, const std::string& english,
                         const WordStyle& big, const WordStyle& small) {
    Canvas c(800, 260);
    // The numbers handed to DrawWord only place the colour gradient, so moving a line means
    // changing them along with its centre. A style's bold, outline and shadow softness together
    // should stay within kWordPadding, the reach of the field.
    const TextField chinese = Words(font, word, 150, 400, 108, 12);
    DrawWord(c, chinese, big, 40, 176);
    const TextField latin = Words(font, english, 44, 400, 218, 7);
    DrawWord(c, latin, small, 198, 238);
    return c;
}

inline Canvas BoomFlash() {
    Canvas c(512, 512);
    c.Fill([](float x, float y) { return sdf::Circle(x, y, 256, 256, 254); },
           [](float x, float y) {
               const float d = std::hypot(x - 256, y - 256) / 254.0f;
               // White gives way fully by d = 0.45, while the shift from yellow to orange runs
               // from 0.3 to about 0.93.
               const Rgba colour = Mix(Hex(0xffffff), Mix(Hex(0xffd27a), Hex(0xff7a2a), (d - 0.3f) * 1.6f), d * 2.2f);
               return WithAlpha(colour, std::pow(1.0f - d, 1.6f));
           });
    return c;
}

inline Canvas BoomRays() {
    Canvas c(512, 512);
    constexpr int kRays = 14;
    c.Fill(
        [](float x, float y) {
            const float dx = x - 256, dy = y - 256, r = std::hypot(dx, dy);
            // Past the tips any value well above zero means unpainted. It is no true distance, so
            // this shape suits Fill but not a glow.
            if (r > 252.0f) return 10.0f;
            const float step = 6.2831853f / kRays;
            float a = std::atan2(dy, dx) + step * 0.25f;
            // Folds the angle onto the nearest ray, leaving at most half a step either way. An
            // angle of 1.0 becomes 0.102, which at r = 100 is 10.2 px off the axis against a half
            // width of 12.6, so it is painted.
            a -= step * std::round(a / step);
            // Tapers from 20.5 px to 0.5 at the tip; within about 68 px of the centre neighbouring
            // rays merge.
            const float halfWidth = 20.0f * (1.0f - r / 252.0f) + 0.5f;
            return std::fabs(r * std::sin(a)) - halfWidth;
        },
        [](float x, float y) {
            const float r = std::hypot(x - 256, y - 256) / 252.0f;
            return WithAlpha(Mix(Hex(0xfff3c8), Hex(0xffa23a), r), 1.0f - Smooth(0.2f, 1.0f, r));
        });
    return c;
}

// Fire bricks in running bond: warm, uneven, sooted towards the top of the picture.
inline Canvas Bricks() {
    Canvas c(512, 512);
    constexpr int kRows = 8, kColumns = 4;
    const float rowH = 512.0f / kRows, brickW = 512.0f / kColumns, mortar = 5.0f;
    // A constant -1 counts as inside everywhere, so the paint function colours the whole picture.
    c.Fill([](float, float) { return -1.0f; },
           [&](float x, float y) {
               const int row = static_cast<int>(y / rowH);
               // Odd rows slide by half a brick, 64 px: at x = 500 such a row is in column 4, 52
               // px into the brick.
               const float shift = (row % 2) * brickW * 0.5f;
               const float bx = std::fmod(x + shift, brickW), by = std::fmod(y, rowH);
               const int column = static_cast<int>((x + shift) / brickW);
               const float edge = std::min(std::min(bx, brickW - bx), std::min(by, rowH - by));
               const float tone = Hash(column, row, 7);
               // Swapped arguments and another seed keep the second tint independent of the first.
               Rgba brick = Mix(Mix(Hex(0xb0613a), Hex(0x8a4327), tone), Hex(0xc98a55), Hash(row, column, 3) * 0.35f);
               const float grain = (Fbm(x * 0.09f, y * 0.09f, 5) - 0.5f) * 0.16f;
               brick.r += grain, brick.g += grain * 0.8f, brick.b += grain * 0.6f;
               brick = Mix(brick, Hex(0x2a140c), (1.0f - y / 512.0f) * 0.25f);
               const Rgba joint = Hex(0x4a3226);
               // By distance from the brick's edge: joint up to 4 px, brick from 5.5 px with a
               // darkened border that fades out by 11 px. Two bricks each give 5 px, so a joint is
               // about 10 px wide.
               return Mix(joint,
                          Mix(brick, Mix(brick, Hex(0x000000), 0.25f), 1.0f - Smooth(mortar, mortar + 6.0f, edge)),
                          Smooth(mortar - 1.0f, mortar + 0.5f, edge));
           });
    return c;
}

// A bed of glowing coals, for an unlit plane under the shelf.
inline Canvas EmberBed() {
    Canvas c(256, 256);
    c.Fill([](float, float) { return -1.0f; },
           [](float x, float y) {
               const float heat = Fbm(x * 0.05f, y * 0.05f, 21);
               const float coal = Noise(x * 0.14f, y * 0.14f, 22);
               // Broad heat decides where coals glow at all, and the finer noise only dims them,
               // to 0.55 at the lowest.
               const float glow = Smooth(0.35f, 0.75f, heat) * (0.55f + 0.45f * coal);
               return Mix(Hex(0x1c0a05), Mix(Hex(0xd2461a), Hex(0xffc45a), Smooth(0.5f, 1.0f, glow)), glow);
           });
    return c;
}

}  // namespace finishing_textures
