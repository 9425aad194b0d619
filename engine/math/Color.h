/*
 * Defines a four-channel float colour with 8-bit conversion and blending.
 */
#pragma once
#include <cstdint>

namespace engine {

// Linear RGBA floats, 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    // Only rescales, with no gamma step: 255 becomes 1.0 and 51 becomes 0.2.
    static Color Rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// t is not clamped, so values outside 0..1 extrapolate.
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
