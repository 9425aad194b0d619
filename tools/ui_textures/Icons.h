/*
 * Draws each icon from distance shapes and hands it to the writer under its picture name. Every
 * block makes its own canvas, fills shapes in pixel coordinates with y growing downwards and ends
 * with one write, so no block depends on another's pixels. Within a block the order of fills
 * counts, since a later one lands over an earlier one. Fainter parts lower the alpha and stay
 * white, which leaves the tint's hue alone. Holes are subtracted before the fill, so they stay
 * transparent.
 */
#pragma once
// White glyphs, tinted by their Image: the six step icons (128 x 128), the menu and sound-row
// glyphs and the shelf's (96 x 96).
#include <cmath>
#include <vector>

#include "UiStyle.h"

namespace ui_textures {

inline constexpr float kPi = 3.14159265358979f;

inline void StepIcons(Writer& write) {
    {  // A rolling press over a flattened slab.
        Canvas c(128, 128);
        c.Fill(Union({Capsule(30, 46, 98, 46, 13), Capsule(14, 46, 114, 46, 5)}), kWhite);
        c.Fill(RoundBox(64, 90, 46, 11, 11), kWhite);
        c.Fill(Capsule(26, 110, 102, 110, 3), Rgba{1, 1, 1, 0.6f});
        write(c, "icon_flat");
    }
    {
        Canvas c(128, 128);
        c.Fill(
            Polygon(
                {{46, 34}, {82, 34}, {78, 42}, {92, 62}, {90, 80}, {80, 90}, {48, 90}, {38, 80}, {36, 62}, {50, 42}}),
            kWhite);
        c.Fill(RoundBox(64, 99, 50, 7, 7), kWhite);
        c.Fill(RoundBox(64, 113, 12, 8, 3), kWhite);
        c.Fill(Arc(64, 64, 58, 6, 200, 250), Rgba{1, 1, 1, 0.75f});
        c.Fill(Arc(64, 64, 58, 6, 290, 340), Rgba{1, 1, 1, 0.75f});
        write(c, "icon_throw");
    }
    {  // The hole tool coming in from the upper right.
        Canvas c(128, 128);
        c.Fill(Subtract(Ellipse(58, 72, 40, 36), Circle(44, 66, 10)), kWhite);
        c.Fill(Capsule(84, 36, 108, 14, 6), kWhite);
        c.Fill(Polygon({{70, 52}, {80, 32}, {90, 42}}), kWhite);
        write(c, "icon_hole");
    }
    {
        Canvas c(128, 128);
        c.Fill(Union({Ellipse(62, 74, 34, 28), Polygon({{88, 70}, {114, 40}, {120, 44}, {98, 86}}),
                      Ellipse(62, 46, 20, 6), Circle(62, 36, 6)}),
               kWhite);
        c.Fill(Intersect(Ring(28, 72, 16, 10), LeftOf(40)), kWhite);
        write(c, "icon_parts");
    }
    {  // The seal and the mark it leaves.
        Canvas c(128, 128);
        c.Fill(Circle(64, 24, 12), kWhite);
        c.Fill(Polygon({{56, 32}, {72, 32}, {78, 64}, {50, 64}}), kWhite);
        c.Fill(RoundBox(64, 74, 30, 10, 4), kWhite);
        // The two cut boxes span x 48 to 68 and 69 to 75, which leaves a one pixel bar standing
        // between them.
        c.Fill(Subtract(RoundBox(64, 106, 24, 12, 3), Union({RoundBox(58, 106, 10, 5, 1), RoundBox(72, 106, 3, 7, 1)})),
               kWhite);
        write(c, "icon_seal");
    }
    {
        Canvas c(128, 128);
        // Box and dome share the half width 46, so the walls run straight into the curve; the
        // mouth below does the same with 22.
        const Shape kiln = Union({RoundBox(64, 82, 46, 32, 6), Circle(64, 66, 46)});
        const Shape mouth = Union({RoundBox(64, 96, 22, 18, 2), Circle(64, 78, 22)});
        // Kiln and mouth both reach down to y 114, so cutting at 112 gives a flat base with the
        // mouth open through it.
        c.Fill(Intersect(Subtract(kiln, mouth), Above(112)), kWhite);
        c.Fill(Union({Circle(64, 98, 12), Polygon({{53, 94}, {64, 66}, {75, 94}})}), kWhite);
        write(c, "icon_kiln");
    }
}

// Speaker, note and tap glyphs for the sound rows, the mute slash, and small menu glyphs.
inline void MenuIcons(Writer& write) {
    {
        Canvas c(96, 96);
        c.Fill(Polygon({{18, 38}, {34, 38}, {54, 20}, {54, 76}, {34, 58}, {18, 58}}), kWhite);
        c.Fill(Arc(56, 48, 14, 7, -50, 50), kWhite);
        c.Fill(Arc(56, 48, 27, 7, -50, 50), kWhite);
        write(c, "icon_sound");
    }
    {
        Canvas c(96, 96);
        c.Fill(Ellipse(32, 70, 13, 10), kWhite);
        c.Fill(Ellipse(68, 62, 13, 10), kWhite);
        c.Fill(Capsule(43, 68, 43, 24, 3.5f), kWhite);
        c.Fill(Capsule(79, 60, 79, 16, 3.5f), kWhite);
        c.Fill(Polygon({{40, 22}, {82, 12}, {82, 26}, {40, 36}}), kWhite);
        write(c, "icon_music");
    }
    {
        Canvas c(96, 96);
        c.Fill(Ring(40, 34, 18, 6), Rgba{1, 1, 1, 0.7f});
        c.Fill(Circle(40, 34, 8), kWhite);
        c.Fill(Union({Capsule(40, 34, 40, 70, 7), RoundBox(54, 74, 18, 14, 8)}), kWhite);
        write(c, "icon_tap");
    }
    {
        Canvas c(96, 96);
        c.Fill(Capsule(16, 16, 80, 80, 9), Hex(0xB8482E));
        // The narrower stroke must come second: radius 5 over radius 9 leaves a 4 pixel dark rim.
        c.Fill(Capsule(16, 16, 80, 80, 5), Hex(0xE0694A));
        write(c, "icon_mute");
    }
    {
        Canvas c(96, 96);
        std::vector<Shape> gear{Circle(48, 48, 26)};
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            // Only the centres turn; the boxes stay axis-aligned. The tooth at i = 0 spans x 70 to
            // 86 and the disc ends at 74, so each root is sunk into the disc and no gap shows.
            gear.push_back(RoundBox(48 + 30 * std::cos(a), 48 + 30 * std::sin(a), 8, 8, 3));
        }
        c.Fill(Subtract(Union(gear), Circle(48, 48, 11)), kWhite);
        write(c, "icon_gear");
    }
    {
        Canvas c(96, 96);
        c.Fill(Subtract(Circle(48, 48, 38), Circle(48, 48, 31)), kWhite);
        c.Fill(Circle(48, 30, 5), kWhite);
        c.Fill(RoundBox(48, 58, 4.5f, 15, 3), kWhite);
        write(c, "icon_info");
    }
    {
        Canvas c(96, 96);
        c.Fill(Union({Capsule(62, 22, 36, 48, 7), Capsule(36, 48, 62, 74, 7)}), kWhite);
        write(c, "icon_back");
    }
    {
        Canvas c(96, 96);
        c.Fill(Arc(48, 48, 28, 12, -200, 40), kWhite);
        c.Fill(Polygon({{60, 52}, {86, 52}, {74, 70}}), kWhite);
        write(c, "icon_switch");
    }
    {
        Canvas c(96, 96);
        const Shape globe = Circle(48, 48, 34);
        c.Fill(InnerBand(globe, 5), kWhite);
        c.Fill(Intersect(Outline(Ellipse(48, 48, 14, 34), 5), globe), kWhite);
        // A shape is negative inside, so this is a band from y 45.5 to 50.5. It has no ends in x;
        // the globe bounds it.
        c.Fill(Intersect([](float, float y) { return std::fabs(y - 48) - 2.5f; }, globe), kWhite);
        // The outer fabs folds the band into two, centred 18 above and below the middle, at y 30
        // and 66.
        c.Fill(Intersect([](float, float y) { return std::fabs(std::fabs(y - 48) - 18) - 2.5f; }, globe), kWhite);
        write(c, "icon_language");
    }
}

inline Shape Star(float cx, float cy, float outer, float inner) {
    std::vector<sdf::Point> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Starts at -90 degrees, straight up, and steps by 36, so even points are tips and odd
        // ones notches. Star(48, 50, 38, 16) begins at (48, 12), then about (57.4, 37.1).
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(points);
}

// The shelf: two boards with a pot on each (the kept pieces), and the star of a kept favourite.
inline void ShelfIcons(Writer& write) {
    {
        Canvas c(96, 96);
        // Board tops are at y 40 and 78, exactly where the pots' ellipses end (30 + 10, 68 + 10,
        // 70 + 8). Move a board and its pots together.
        c.Fill(RoundBox(48, 44, 38, 4, 2), kWhite);
        c.Fill(RoundBox(48, 82, 38, 4, 2), kWhite);
        c.Fill(Union({Ellipse(32, 30, 12, 10), RoundBox(32, 20, 5, 3, 1)}), kWhite);
        c.Fill(Union({Ellipse(62, 68, 11, 10), RoundBox(62, 58, 4, 3, 1)}), kWhite);
        c.Fill(Ellipse(38, 70, 8, 8), kWhite);
        write(c, "icon_shelf");
    }
    {
        Canvas c(96, 96);
        // Centred 2 below the middle because the star reaches 38 up but only about 31 down.
        c.Fill(Star(48, 50, 38, 16), kWhite);
        write(c, "icon_star");
    }
}

}  // namespace ui_textures
