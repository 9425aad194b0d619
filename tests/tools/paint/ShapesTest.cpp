// Shapes filled on a canvas cover the area they should, with one-pixel anti-aliased edges.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/paint/Canvas.h"
#include "tools/paint/Noise.h"
#include "tools/paint/Shapes.h"

namespace paint {
namespace {

constexpr float kPi = 3.14159265358979f;

// White paint is opaque, so the summed alpha is the area in square pixels, with edge pixels
// counted by fraction. The shape has to fit inside the canvas.
float Coverage(const Shape& shape, int size = 64) {
    Canvas c(size, size);
    c.Fill(shape, kWhite);
    float sum = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) sum += c.At(x, y).a;
    return sum;
}

TEST(PaintShapes, FillsCoverTheShapesArea) {
    struct Case {
        const char* name;
        Shape shape;
        float area;
    };
    // The ring is 6 wide around radius 20, so it runs from 17 to 23. The arc is half a
    // circumference, pi * 20, times its width 4, plus two half discs of radius 2. The intersected
    // circle is centred on the box's left edge at x = 12, so half of it counts. The star has to
    // stay at index 6, which is read below.
    const Case cases[] = {
        {"circle", Circle(32, 32, 20), kPi * 400},
        {"ellipse", Ellipse(32, 32, 24, 10), kPi * 240},
        {"ring 6 wide", Ring(32, 32, 20, 6), kPi * (23 * 23 - 17 * 17)},
        {"rounded box", RoundBox(32, 32, 20, 10, 4), 40 * 20 - (4 * 16 - kPi * 16)},
        {"capsule", Capsule(12, 32, 52, 32, 5), 40 * 10 + kPi * 25},
        {"triangle", Polygon({{10, 10}, {54, 10}, {10, 54}}), 44 * 44 / 2.0f},
        {"star, even-odd", Polygon({{32, 4}, {50, 60}, {4, 24}, {60, 24}, {14, 60}}), 0},  // checked below
        {"box minus circle", Subtract(RoundBox(32, 32, 20, 20, 0), Circle(32, 32, 10)), 1600 - kPi * 100},
        {"box and circle", Intersect(RoundBox(32, 32, 20, 20, 0), Circle(12, 32, 10)), kPi * 50},
        {"grown circle", Grow(Circle(32, 32, 10), 5), kPi * 225},
        {"half arc with round ends", Arc(32, 32, 20, 4, 0, 180), kPi * 20 * 4 + kPi * 4},
    };
    for (const Case& c : cases) {
        if (c.area == 0) continue;
        EXPECT_NEAR(Coverage(c.shape), c.area, c.area * 0.01f) << c.name;
    }
    // The star's pentagon middle is outside by the even-odd rule: its centre stays clear.
    Canvas star(64, 64);
    star.Fill(cases[6].shape, kWhite);
    EXPECT_EQ(star.At(31, 33).a, 0.0f);
    EXPECT_EQ(star.At(31, 10).a, 1.0f);
}

TEST(PaintShapes, EdgesAreAntiAliasedOverOnePixelAndSofterWhenAsked) {
    Canvas c(8, 1);
    c.Fill(LeftOf(3.25f), kWhite);
    EXPECT_FLOAT_EQ(c.At(2, 0).a, 1.0f);
    EXPECT_NEAR(c.At(3, 0).a, 0.25f, 1e-6f);  // a quarter of the pixel is covered
    EXPECT_FLOAT_EQ(c.At(4, 0).a, 0.0f);
    Canvas soft(8, 1);
    // The ramp is 4 wide and centred on the edge, so it runs from 2 to 6. Pixel 2 is measured at
    // its centre, 2.5: 0.5 + (4 - 2.5) / 4 = 0.875.
    soft.Fill(LeftOf(4.0f), kWhite, 4.0f);
    EXPECT_NEAR(soft.At(2, 0).a, 0.875f, 1e-6f);
    EXPECT_NEAR(soft.At(5, 0).a, 0.125f, 1e-6f);
}

TEST(PaintShapes, GradientsFollowThePaintPerPixel) {
    Canvas c(4, 4);
    // The paint is given pixel centres, so row 0 passes y = 0.5 and row 3 passes 3.5, which the
    // formula maps to 0 and 1.
    c.Fill(Everywhere(), [](float, float y) { return Mix(Rgba{0, 0, 0, 1}, kWhite, (y - 0.5f) / 3.0f); });
    EXPECT_FLOAT_EQ(c.At(0, 0).r, 0.0f);
    EXPECT_NEAR(c.At(2, 1).r, 1.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c.At(3, 3).r, 1.0f);
}

TEST(PaintNoise, PeriodicNoiseRepeatsAndStaysInRange) {
    for (float x = -3.3f; x < 5.0f; x += 0.7f)
        for (float y = 0.1f; y < 3.0f; y += 0.9f) {
            const float n = Noise(x, y, 7, 4);
            EXPECT_NEAR(n, Noise(x + 4.0f, y, 7, 4), 1e-5f) << x << ", " << y;
            EXPECT_GE(n, 0.0f);
            EXPECT_LE(n, 1.0f);
        }
    // Without the period argument, points 4 apart are no longer tied to the same value.
    EXPECT_NE(Noise(0.5f, 0.5f, 7), Noise(4.5f, 0.5f, 7));
}

}  // namespace
}  // namespace paint
