/*
 * Paints the settlement pictures as independent functions that each return a finished Canvas, with
 * later calls lying over earlier ones. Frame takes its border, cut-out and inner shadow from
 * WindowShape, so changing Window moves them together. Grain, cracks and wear come from seeded
 * noise, so the same arguments give the same picture. Lettering goes through Words, which lays out
 * a line, and is then painted by DrawWord or, on the seal, by plain fills.
 */
#pragma once
// The settlement screen's pictures: the paper frame with its showcase window (plain and spoiled),
// titles, grade plaques, evaluation seals, the ledger card and the name ribbon.
#include <cmath>
#include <string>
#include <vector>

#include "Drawing.h"

namespace finishing_textures {

// The showcase window in the 540 x 960 frame (half of the 1080 x 1920 canvas): where the 3-D
// teapot shows through.
struct Window {
    // In frame pixels the window covers x 30 to 510 and y 175 to 555, which is 60 to 1020 and 350
    // to 1110 on the full canvas.
    float cx = 270, cy = 365, hw = 240, hh = 190, radius = 26;
};

// Negative inside the window. Adding a number moves the edge inwards by that many pixels, and
// taking the absolute value turns the edge into a line; Frame relies on both.
inline float WindowShape(float x, float y, const Window& w = {}) {
    return sdf::RoundRect(x, y, w.cx, w.cy, w.hw, w.hh, w.radius);
}

struct FrameLook {
    // Cracks are drawn in the frame colour too, at 45% alpha.
    Rgba paper, paperEdge, frame, frameLine;
    float grain = 0.05f;
    // Drives the paper grain and, when cracked is set, the path of the cracks as well.
    int seed = 1;
    bool cracked = false;
};

// Cracks: wandering, forking lines across the paper.
inline std::vector<std::vector<sdf::Point>> Cracks(int seed) {
    std::vector<std::vector<sdf::Point>> out;
    // Each entry is x, y and heading in radians with y pointing down. The starts lie on the
    // picture's border and head inwards: 3.5 at the right side goes left and slightly up.
    const float starts[][3] = {{0, 120, 0.3f}, {540, 640, 3.5f}, {60, 960, -1.1f}, {540, 60, 2.6f}, {0, 760, 0.1f}};
    int n = 0;
    for (const auto& s : starts) {
        float x = s[0], y = s[1], a = s[2];
        std::vector<sdf::Point> line{{x, y}};
        for (int i = 0; i < 26; ++i) {
            // Each step turns by at most 0.45 either way and is 9 to 21 px long, so the line
            // wanders without doubling back sharply.
            a += (Hash(i, n, seed) - 0.5f) * 0.9f;
            const float len = 9.0f + Hash(n, i, seed + 3) * 12.0f;
            x += std::cos(a) * len;
            y += std::sin(a) * len;
            line.push_back({x, y});
            // One fork per crack, after the twelfth step, so the result holds ten polylines from
            // five starts.
            if (i == 11) {
                std::vector<sdf::Point> branch{{x, y}};
                float bx = x, by = y, ba = a + 0.8f;
                for (int k = 0; k < 9; ++k) {
                    // n + 40 takes the branch's turns from another part of the noise than the main
                    // lines, whose n stays below 5.
                    ba += (Hash(k, n + 40, seed) - 0.5f) * 0.8f;
                    bx += std::cos(ba) * 10.0f;
                    by += std::sin(ba) * 10.0f;
                    branch.push_back({bx, by});
                }
                out.push_back(branch);
            }
        }
        out.push_back(line);
        ++n;
    }
    return out;
}

inline Canvas Frame(const FrameLook& look) {
    Canvas c(540, 960);
    const Window w;
    c.Fill([](float, float) { return -1.0f; },
           [&](float x, float y) {
               // 0 at the centre and 1 along all four sides, whatever the aspect ratio, so the
               // darker edge colour follows the rectangle.
               const float edge = std::max(std::fabs(x - 270) / 270.0f, std::fabs(y - 480) / 480.0f);
               Rgba p = Mix(look.paper, look.paperEdge, Smooth(0.6f, 1.05f, edge));
               // The first term is soft mottling. The second changes fast in x and slowly in y,
               // which gives thin vertical fibres.
               const float g = (Fbm(x * 0.06f, y * 0.06f, look.seed) - 0.5f) * look.grain +
                               (Noise(x * 0.9f, y * 0.05f, look.seed + 9) - 0.5f) * look.grain * 0.35f;
               p.r += g, p.g += g, p.b += g;
               return p;
           });
    // Cracks go on before the frame and the cut, so the border covers them and none crosses the
    // window.
    if (look.cracked)
        for (const auto& crack : Cracks(look.seed)) {
            c.Fill([&](float x, float y) { return sdf::Stroke(x, y, crack, 1.6f); }, WithAlpha(look.frame, 0.45f));
            // Sampling 1.2 px further right and down moves the line up and left, giving the crack
            // a light edge on that side.
            c.Fill([&](float x, float y) { return sdf::Stroke(x + 1.2f, y + 1.2f, crack, 0.8f); },
                   Hex(0xffffff, 0.25f));
        }
    // The frame around the window, then the window itself cut clear with a soft inner shadow.
    c.Glow([&](float x, float y) { return std::fabs(WindowShape(x, y, w)) - 9.0f; }, Hex(0x2a1709, 0.22f), 10.0f);
    // Covers distances -8 to 6, a border 14 px wide that lies mostly within the window's edge.
    c.Fill([&](float x, float y) { return std::fabs(WindowShape(x, y, w) + 1.0f) - 7.0f; },
           [&](float x, float y) {
               return Mix(look.frame, Mix(look.frame, Hex(0x000000), 0.3f), (y - x * 0.2f) / 900.0f);
           });
    c.Fill([&](float x, float y) { return std::fabs(WindowShape(x, y, w) + 4.0f) - 1.0f; }, look.frameLine);
    // Clears everything deeper than 7.5 px inside and keeps what lies outside 6.5, so the cut runs
    // through the border's inner rim and leaves no paper showing.
    c.MultiplyAlpha([&](float x, float y) { return Smooth(-7.5f, -6.5f, WindowShape(x, y, w)); });
    // Has to follow MultiplyAlpha, which would otherwise erase it. The shade falls from alpha 0.28
    // at 8 px inside to nothing at 26 px.
    c.Fill(
        [&](float x, float y) { return WindowShape(x, y, w) + 8.0f; },
        [&](float x, float y) { return Hex(0x1e1006, 0.28f * (1.0f - Smooth(8.0f, 26.0f, -WindowShape(x, y, w)))); });
    return c;
}

inline Canvas Title(const engine::FontFace& font, const std::string& chinese, const std::string& english,
                    const WordStyle& big, const WordStyle& small, Rgba flourish) {
    Canvas c(900, 250);
    const TextField title = Words(font, chinese, 128, 450, 100, 16);
    DrawWord(c, title, big, 36, 164);
    const TextField sub = Words(font, english, 34, 450, 214, 8);
    DrawWord(c, sub, small, 198, 230);
    // The flourishes run from x = 140 out to 30 and from 760 out to 870, level with the subtitle.
    // Nothing here measures the text, so a subtitle wider than 620 px would run into them.
    for (float side : {-1.0f, 1.0f}) {
        const float inner = 450 + side * 310, outer = 450 + side * 420;
        c.Fill([&](float x, float y) { return sdf::Segment(x, y, inner, 214, outer, 214) - 1.5f; }, flourish);
        c.Fill([&](float x, float y) { return sdf::Circle(x, y, outer, 214, 5); }, flourish);
    }
    return c;
}

inline Canvas GradePlaque(const engine::FontFace& font, const std::string& chinese, const std::string& english,
                          Rgba top, Rgba bottom, Rgba dark, bool legendary) {
    Canvas c(480, 210);
    auto plaque = [](float x, float y) { return sdf::RoundRect(x, y, 240, 100, 215, 78, 38); };
    // The gold halo lies beneath the dark shadow, so the plaque still looks raised.
    if (legendary) c.Glow(plaque, Hex(0xffd95a, 0.55f), 16.0f);
    c.Glow([&](float x, float y) { return plaque(x, y - 6); }, Hex(0x1a0c05, 0.3f), 10.0f);
    c.Fill(plaque, [&](float, float y) { return Mix(top, bottom, (y - 22) / 156); });
    c.Fill([](float x, float y) { return std::fabs(sdf::RoundRect(x, y, 240, 100, 203, 66, 28)) - 2.0f; },
           Hex(0xfff6e4, 0.75f));
    c.Fill([&](float x,
               float y) { return std::max((std::hypot((x - 240) / 2.6f, y - 50) - 70) / 2.0f, plaque(x, y) + 2.0f); },
           [](float, float y) { return Hex(0xffffff, 0.2f * (1.0f - Smooth(30, 100, y))); });
    // Values follow WordStyle's field order. Bold 1, outline 5 and softness 5 reach 11 px, well
    // within the word padding.
    WordStyle big{Hex(0xffffff), Hex(0xfff1d6), dark, 5.0f, Hex(0x000000, 0.3f), 4.0f, 5.0f, 1.0f};
    const TextField name = Words(font, chinese, 96, 240, 82, 10);
    DrawWord(c, name, big, 36, 128);
    // A shadow with zero alpha is skipped by DrawWord; the 0 and 1 after it are only there to get
    // to bold.
    WordStyle small{Hex(0xfff6e6), Hex(0xfff6e6), dark, 2.0f, Hex(0, 0), 0, 1, 0.3f};
    const TextField latin = Words(font, english, 28, 240, 146, 5);
    DrawWord(c, latin, small, 133, 159);
    if (legendary) {
        const float sparkles[][3] = {{40, 32, 22}, {446, 40, 26}, {456, 176, 16}, {28, 170, 14}};
        for (const auto& s : sparkles)
            c.Fill([&](float x, float y) { return Sparkle(x, y, s[0], s[1], s[2]); }, Hex(0xfff8d8));
    }
    return c;
}

// A maker's seal in coloured ink with worn edges; the two characters cut out in paper colour.
inline Canvas Seal(const engine::FontFace& font, const std::string& chinese, const std::string& english, Rgba ink,
                   int seed) {
    Canvas c(300, 300);
    const Rgba paper = Hex(0xfbf1e2);
    c.Fill([](float x, float y) { return sdf::RoundRect(x, y, 150, 150, 124, 124, 26); }, ink);
    c.Fill([](float x, float y) { return std::fabs(sdf::RoundRect(x, y, 150, 150, 108, 108, 16)) - 3.5f; }, paper);
    const TextField word = Words(font, chinese, 104, 150, 128, 4);
    // The characters are painted in paper colour, not made transparent, so they look the same on
    // any background.
    c.Fill([&](float x, float y) { return word(x, y) - 2.5f; }, paper);
    const TextField latin = Words(font, english, 27, 150, 216, 3);
    c.Fill([&](float x, float y) { return latin(x, y) - 0.6f; }, paper);
    // Comes last so that ink and lettering wear away together.
    c.MultiplyAlpha([&](float x, float y) {
        const float wear = Fbm(x * 0.08f, y * 0.08f, seed);
        const float fleck = Noise(x * 0.5f, y * 0.5f, seed + 5);
        // Only noise peaks bite: wear of 0.74 with a low fleck leaves alpha at 0.725, and anything
        // below 0.68 leaves it whole.
        return 1.0f - Smooth(0.68f, 0.8f, wear) * 0.55f - Smooth(0.86f, 0.95f, fleck) * 0.6f;
    });
    return c;
}

inline Canvas Ledger() {
    Canvas c(880, 380);
    auto card = [](float x, float y) { return sdf::RoundRect(x, y, 440, 186, 420, 166, 30); };
    c.Glow([&](float x, float y) { return card(x, y - 6); }, Hex(0x2a1709, 0.22f), 14.0f);
    c.Fill(card, [](float x, float y) {
        const float g = (Fbm(x * 0.05f, y * 0.05f, 31) - 0.5f) * 0.03f;
        return Rgba{1.0f + g, 0.98f + g, 0.945f + g, 0.97f};
    });
    c.Fill([&](float x, float y) { return std::fabs(card(x, y)) - 1.5f; }, Hex(0xc59a70));
    for (float rowLine : {136.0f, 246.0f})
        c.Fill(
            [&](float x, float y) {
                // 13 px on and 9 off: x = 100 leaves remainder 12 and is drawn, x = 105 leaves 17
                // and is not. The value jumps instead of measuring distance, so dash ends are not
                // smoothed.
                const float dash = std::fmod(x, 22.0f) < 13.0f ? 0.0f : 10.0f;
                return std::max(sdf::Segment(x, y, 70, rowLine, 810, rowLine) - 1.2f, dash - 1.0f);
            },
            Hex(0xd7b894));
    return c;
}

inline Canvas NameRibbon() {
    Canvas c(780, 150);
    auto tails = [](float x, float y) {
        const float mx = x < 390 ? x : 780 - x;
        // Mirrors the left tail about x = 390. The tail reaches to x = 120, 30 px under the
        // ribbon, and its notch sits halfway down the outer side.
        return sdf::Polygon(mx, y, {{12, 40}, {120, 40}, {120, 128}, {12, 128}, {52, 84}});
    };
    c.Glow([&](float x, float y) { return std::min(tails(x, y - 5), sdf::RoundRect(x, y - 5, 390, 72, 300, 52, 16)); },
           Hex(0x2a1208, 0.3f), 10.0f);
    c.Fill(tails, Hex(0x8e4426));
    // Painted after the tails so they appear to fold behind it. The face is left blank, as no font
    // is passed in.
    c.Fill([](float x, float y) { return sdf::RoundRect(x, y, 390, 72, 300, 52, 16); },
           [](float, float y) { return Mix(Hex(0xca7349), Hex(0xa9532f), (y - 20) / 104); });
    c.Fill([](float x, float y) { return std::fabs(sdf::RoundRect(x, y, 390, 72, 288, 40, 10)) - 1.5f; },
           Hex(0xf6d7b0, 0.8f));
    return c;
}

}  // namespace finishing_textures
