/*
 * Plain colour values and the small mixing helpers that the canvas and its paints share; alpha is
 * never multiplied into the channels.
 */
#pragma once
// Straight-alpha colours in 0..1, as every picture of the tools mixes them.
#include <algorithm>

namespace paint {

struct Rgba {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

inline constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Rgba kClear{0.0f, 0.0f, 0.0f, 0.0f};

// 0xRRGGBB.
inline Rgba Hex(unsigned rgb, float alpha = 1.0f) {
    // Hex(0xFF8000) gives r 1, g 128/255 or about 0.502, and b 0.
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

inline Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Alpha is mixed on its own, so mixing towards kClear darkens the colour as well as fading it.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline Rgba WithAlpha(Rgba c, float alpha) {
    c.a = alpha;
    return c;
}

// Lighter or darker, each channel capped at 1.
inline Rgba Scaled(const Rgba& c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

inline float Smooth(float edge0, float edge1, float x) {
    // The edges must differ, or this divides by zero. Smooth(0, 10, 2.5) has t 0.25 and returns
    // 0.156.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace paint
