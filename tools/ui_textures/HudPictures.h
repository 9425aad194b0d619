/*
 * Paints the HUD and menu pictures in code: each block or helper call lays shapes on its own
 * Canvas and passes the result to the Writer under a name. Layers go down from back to front,
 * shadow first, then the face, then borders, gloss and symbols, so reordering the fills changes
 * what covers what. Shading comes from functions of pixel position, with y growing downwards. The
 * functions share nothing but the Writer, and Panels gets its three pictures from the Panel
 * helper.
 */
#pragma once
// The HUD's pieces and the menu's buttons, panels, backdrops, guide hand and slider.
#include <cmath>
#include <string>

#include "UiStyle.h"

namespace ui_textures {

inline void Badges(Writer& write) {
    {
        Canvas c(144, 144);
        // The shade is centred at (60, 56), 20 pixels up and left of the disc's centre, so the
        // light seems to come from there. The farthest rim point is 20 + 64 = 84 away, a weight of
        // 0.93, just short of the full grey.
        c.Fill(Circle(72, 72, 64), [](float x, float y) {
            return Mix(kWhite, Rgba{0.86f, 0.86f, 0.86f, 1}, std::hypot(x - 60, y - 56) / 90);
        });
        c.Fill(Ring(72, 72, 62, 4), Rgba{1, 1, 1, 0.6f});
        write(c, "badge");
    }
    {
        Canvas c(176, 176);
        c.Fill(Ring(88, 88, 78, 12), kGold);
        c.Fill(Ring(88, 88, 78, 24), WithAlpha(kGold, 0.25f), 6.0f);
        write(c, "badge_ring");
    }
    {
        Canvas c(64, 64);
        c.Fill(Circle(32, 32, 29), kSage);
        c.Fill(Ring(32, 32, 29, 4), kWhite);
        c.Fill(Union({Capsule(19, 33, 28, 42, 4), Capsule(28, 42, 45, 23, 4)}), kWhite);
        write(c, "check");
    }
}

inline void StepProgress(Writer& write) {
    {
        Canvas c(96, 24);
        // Centres fall at x = 10, 29, 48, 67 and 86, which leaves the same margin at both ends of
        // the 96 pixel strip.
        for (int i = 0; i < 5; ++i) c.Fill(Circle(10 + static_cast<float>(i) * 19, 12, 4.5f), Hex(0xCDBFAF));
        write(c, "line_no");
    }
    {
        Canvas c(96, 24);
        c.Fill(RoundBox(48, 12, 46, 6, 6), HGrad(kGold, kClay, 0, 96));
        write(c, "line_yes");
    }
    {
        const float w = 520, h = 128;
        Canvas c(520, 128);
        // The box is raised 4 pixels and spans y 10 to 110, leaving 18 pixels below it for the
        // shadow against 10 above.
        const Shape f = RoundBox(w / 2, h / 2 - 4, w / 2 - 12, h / 2 - 14, 40);
        DropShadow(c, f, 14, 0.28f, 4);
        c.Fill(f, VGrad(Rgba{1, 0.98f, 0.95f, 0.94f}, Rgba{0.97f, 0.92f, 0.86f, 0.94f}, 0, h));
        c.Fill(InnerBand(f, 2.5f), WithAlpha(kBorder, 0.9f));
        write(c, "step_strip");
    }
    {  // The label under the current step, with a notch pointing up at its icon.
        const float w = 220;
        Canvas c(220, 84);
        // The box starts at y = 18 and the notch's base lies at y = 20, so the two overlap and
        // join without a gap.
        const Shape f =
            Union({RoundBox(w / 2, 48, w / 2 - 6, 30, 30), Polygon({{w / 2 - 14, 20}, {w / 2, 6}, {w / 2 + 14, 20}})});
        DropShadow(c, f, 8, 0.25f, 3);
        c.Fill(f, VGrad(kClayLight, kClay, 6, 78));
        write(c, "step_tag");
    }
}

inline void Bars(Writer& write) {
    const Rgba trackBorder{0.8f, 0.7f, 0.6f, 0.5f};
    Pill(write, "bar_track", 512, 48, {VGrad(Hex(0xE3D2BE), Hex(0xEFE3D4), 0, 48), trackBorder, 2});
    // The darkening towards the lower edge starts at y = 30 and reaches only (48 - 30) / 40 = 0.45
    // at the bottom.
    Pill(write, "bar_fill", 512, 48,
         {[](float x, float y) { return Mix(Mix(kGoldLight, kClay, x / 512), kClayDark, (y - 30) / 40); }, kClear, 0,
          Rgba{1, 1, 1, 0.35f}});
    Pill(write, "slider_track", 520, 40, {VGrad(Hex(0xE3D2BE), Hex(0xEFE3D4), 0, 40), trackBorder, 2});
    Pill(write, "slider_fill", 520, 40, {HGrad(kGold, kClay, 0, 520), kClear, 0, Rgba{1, 1, 1, 0.3f}});
    Canvas c(80, 80);
    const Shape f = Circle(40, 38, 26);
    DropShadow(c, f, 8, 0.35f, 3);
    c.Fill(f, [](float, float y) { return Mix(kWhite, kPaperDeep, (y - 12) / 52); });
    c.Fill(Ring(40, 38, 24, 7), kClay);
    write(c, "slider_knob");
}

inline void NextTab(Writer& write) {
    const float w = 340, h = 150, m = 14;
    Canvas c(340, 150);
    // The box runs from x = 14 to 406 on a 340 pixel canvas, so only its left corners show as
    // round and the right end is cut straight by the picture's edge.
    const Shape f =
        Intersect(RoundBox(w / 2 + 40, h / 2, w / 2 + 40 - m, h / 2 - m, 60), [](float x, float) { return -x; });
    DropShadow(c, f, 14, 0.3f, 5);
    c.Fill(f, [=](float x, float y) { return Mix(Mix(kGold, kClay, x / w), kClayDark, (y - 90) / 80); });
    c.Fill(RoundBox(w / 2 + 40, 44, w / 2 - 10, 10, 10), Rgba{1, 1, 1, 0.22f}, 4.0f);
    // The arrow on the right; the label sits to its left.
    c.Fill(Union({Capsule(262, 52, 290, 75, 8), Capsule(290, 75, 262, 98, 8)}), kWhite);
    write(c, "next_tab");
}

inline void KilnMask(Writer& write) {
    const float w = 135, h = 240;
    Canvas c(135, 240);
    c.Each([=](float x, float y) {
        // Dividing each axis by its own size makes the glow an ellipse with the picture's
        // proportions. The two colour ramps meet at d = 0.7, where the first has reached 0.98 of
        // `mid` and the second starts from it.
        const float d = std::hypot((x - w / 2) / w, (y - h * 0.62f) / h) * 2.2f;
        const Rgba inner = Hex(0xF29A4A), mid = Hex(0xA3401E), outer = Hex(0x2A120A);
        return d < 0.7f ? Mix(inner, mid, d * 1.4f) : Mix(mid, outer, (d - 0.7f) * 1.6f);
    });
    write(c, "kiln_mask");
}

inline void Buttons(Writer& write) {
    Pill(write, "btn_primary", 520, 150,
         {[](float, float y) { return Mix(kClayLight, kClayDark, (y - 18) / 120); }, kClear, 0, Rgba{1, 1, 1, 0.16f},
          0.35f, 16});
    Pill(write, "btn_secondary", 520, 150, {VGrad(kCreamTop, kPaperDeep, 16, 134), kBorder, 3, kClear, 0.22f, 16});
    // An outline with no face. Its inset of 14 against the other buttons' 16 lets it reach 2
    // pixels beyond their edges.
    Pill(write, "btn_select", 520, 150, {nullptr, kGold, 7, kClear, 0.0f, 14});
    Canvas c(160, 160);
    const Shape f = Circle(80, 78, 64);
    DropShadow(c, f, 14, 0.3f, 5);
    c.Fill(f, [](float, float y) { return Mix(kCreamTop, kPaperDeep, (y - 14) / 128); });
    c.Fill(Ring(80, 78, 62.5f, 3.6f), kBorder);
    write(c, "btn_round");
}

// The margin `m` keeps 22 pixels free on every side for the shadow, so a 460 by 640 picture holds
// a 416 by 596 face; both sizes must exceed 44.
inline void Panel(Writer& write, const std::string& name, int w, int h, float r = 44, float header = 0) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), m = 22;
    const Shape f = RoundBox(fw / 2, fh / 2, fw / 2 - m, fh / 2 - m, r);
    DropShadow(c, f, 22, 0.35f, 8);
    c.Fill(f, VGrad(kCreamTop, kPaperDeep, m, fh - m));
    // Intersecting with the panel keeps the header inside the rounded top corners; the border
    // comes later so that it runs over the header too.
    if (header > 0) c.Fill(Intersect(f, Above(m + header)), VGrad(kClayLight, kClay, m, m + header));
    c.Fill(InnerBand(f, 3), kBorder);
    write(c, name);
}

inline void Panels(Writer& write) {
    Panel(write, "panel_settings", 460, 640);
    Panel(write, "panel_dialog", 440, 320);
    Panel(write, "card", 440, 160, 36);
}

inline void Backdrops(Writer& write) {
    {
        const float w = 180, h = 320;
        Canvas c(180, 320);
        c.Each([=](float x, float y) {
            const Rgba base = Mix(Hex(0xFBF1E4), Hex(0xEED8C0), y / h);
            const float glow = std::max(0.0f, 1.0f - std::hypot((x - w * 0.5f) / w, (y - h * 0.3f) / h) * 2.6f);
            return Mix(base, Hex(0xFFF9F0), glow * 0.6f);
        });
        write(c, "paper_bg");
    }
    {  // The menu's title band fades out downwards so the piece on the wheel shows through.
        Canvas c(64, 256);
        c.Each([](float, float y) {
            // Opaque down to y = 33, since 1.15 - 33 / 220 = 1, and fully clear from y = 253. The
            // clamp must come before the power, as a negative base with a fractional exponent
            // gives NaN. The colour equals the top of paper_bg.
            return Rgba{0.984f, 0.945f, 0.894f, std::pow(std::clamp(1.15f - y / 220, 0.0f, 1.0f), 1.6f)};
        });
        write(c, "fade_top");
    }
    {
        Canvas c(64, 256);
        c.Each([](float, float y) {
            // Clear down to y = 10 and opaque from y = 210, in the colour paper_bg has at its
            // bottom.
            return Rgba{0.933f, 0.847f, 0.753f, std::pow(std::clamp((y - 10) / 200, 0.0f, 1.0f), 1.3f)};
        });
        write(c, "fade_bottom");
    }
}

// The first game's pointing hand: the fingertip at the top middle is the point it shows, so the
// image is laid out with its pivot there. White with a clay outline reads on clay, wood and paper.
inline void Guide(Writer& write) {
    {
        Canvas c(128, 176);
        // The pointing finger is centred on x = 64, half the width, and its tip reaches y = 9; the
        // outline grown by 5 takes that to y = 4, still inside the canvas.
        const Shape hand =
            Union({Capsule(64, 22, 64, 92, 13), RoundBox(72, 122, 34, 32, 18), Capsule(84, 92, 84, 104, 11),
                   Capsule(100, 98, 100, 110, 10), Capsule(40, 116, 28, 92, 10)});
        DropShadow(c, hand, 8, 0.35f, 4);
        c.Fill(Grow(hand, 5), kClayDark);
        c.Fill(hand, [](float, float y) { return Mix(kWhite, kPaperDeep, (y - 10) / 160); });
        c.Fill(Capsule(84, 112, 84, 118, 2), Rgba{0.62f, 0.33f, 0.2f, 0.5f});
        c.Fill(Capsule(100, 116, 100, 121, 2), Rgba{0.62f, 0.33f, 0.2f, 0.5f});
        write(c, "guide_hand");
    }
    {  // The ripple under the fingertip.
        Canvas c(128, 128);
        c.Fill(Ring(64, 64, 52, 12), Rgba{1, 1, 1, 0.95f}, 2.0f);
        c.Fill(Ring(64, 64, 52, 24), Rgba{1, 0.85f, 0.5f, 0.35f}, 6.0f);
        write(c, "guide_ring");
    }
}

}  // namespace ui_textures
