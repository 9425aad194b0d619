#pragma once
// A float RGBA picture (straight alpha, rows top first, pixel centres at +0.5) that shapes are
// painted into with anti-aliased edges, and that is written as a PNG through the engine's codec.
#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "tools/paint/Colour.h"

namespace paint {

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba& At(int x, int y) {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }
    const Rgba& At(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }

    // Source over destination, the source's alpha scaled by `coverage` (0..1).
    void Blend(int x, int y, const Rgba& c, float coverage);

    // Paints where the shape is, its edge blurred over `soft` pixels. `paint` is a colour or a
    // function of (x, y) giving one.
    template <class Shape, class Paint>
    void Fill(const Shape& shape, const Paint& paint, float soft = 1.0f) {
        ForEach([&](int x, int y, float px, float py) {
            const float coverage = std::min(0.5f - shape(px, py) / soft, 1.0f);
            if (coverage > 0.0f) Blend(x, y, ColourAt(paint, px, py), coverage);
        });
    }

    // Blends a paint over every pixel (its alpha is its coverage).
    template <class Paint>
    void Each(const Paint& paint) {
        ForEach([&](int x, int y, float px, float py) { Blend(x, y, ColourAt(paint, px, py), 1.0f); });
    }

    // A soft halo around the shape that fades out over `radius` pixels (and fills the inside).
    template <class Shape>
    void Glow(const Shape& shape, const Rgba& colour, float radius) {
        ForEach([&](int x, int y, float px, float py) {
            const float d = shape(px, py);
            const float k = d <= 0.0f ? 1.0f : std::pow(1.0f - Smooth(0.0f, radius, d), 2.0f);
            if (k > 0.0f) Blend(x, y, colour, k);
        });
    }

    // Scales the alpha by a 0..1 mask (cutting windows, wearing ink).
    template <class Mask>
    void MultiplyAlpha(const Mask& mask) {
        ForEach([&](int x, int y, float px, float py) { At(x, y).a *= std::clamp(mask(px, py), 0.0f, 1.0f); });
    }

    // Gives transparent pixels the colour of a painted neighbour, at least four pixels deep, so linear
    // filtering at shape edges blends towards the shape's colour, not black.
    void BleedEdges();

    // RGBA8, rows top first.
    std::vector<std::uint8_t> Bytes() const;
    // Writes the PNG, unless the file there already holds exactly these pixels; false with a
    // one-line reason when the file cannot be written.
    bool Save(const std::string& path, std::string& error) const;

private:
    template <class F>
    void ForEach(F f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) f(x, y, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
    template <class Paint>
    static Rgba ColourAt(const Paint& paint, float x, float y) {
        if constexpr (std::is_convertible_v<Paint, Rgba>)
            return paint;
        else
            return paint(x, y);
    }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace paint
