#pragma once
// A float RGBA picture with antialiased shape fills. Shapes are signed distance functions in
// pixels (negative inside), so fills, outlines and glows all come from the same description.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ImageCodec.h"

namespace finishing_textures {

struct Rgba {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

inline Rgba Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

inline Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline Rgba WithAlpha(Rgba c, float alpha) {
    c.a = alpha;
    return c;
}

inline float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Repeatable value noise in 0..1, for paper grain and ink wear.
inline float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

inline float Noise(float x, float y, int seed) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed), c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// A few octaves of noise, 0..1.
inline float Fbm(float x, float y, int seed) {
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int i = 0; i < 4; ++i) {
        sum += Noise(x, y, seed + i * 17) * amplitude;
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

namespace sdf {

inline float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

inline float Ring(float x, float y, float cx, float cy, float r, float width) {
    return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f;
}

// A rectangle of half sizes (hw, hh) with corners rounded by r.
inline float RoundRect(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

inline float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    const float t = len2 > 0.0f ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t);
}

struct Point {
    float x, y;
};

// A closed polygon, by the even-odd rule.
inline float Polygon(float x, float y, const std::vector<Point>& pts) {
    float d = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        d = std::min(d, Segment(x, y, a.x, a.y, b.x, b.y));
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
}

// An open polyline as a stroke of the given width.
inline float Stroke(float x, float y, const std::vector<Point>& pts, float width) {
    float d = 1e9f;
    for (std::size_t i = 1; i < pts.size(); ++i) d = std::min(d, Segment(x, y, pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y));
    return d - width * 0.5f;
}

}  // namespace sdf

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), Rgba{0, 0, 0, 0}) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Source over destination, with the source's alpha scaled by coverage.
    void Blend(int x, int y, const Rgba& c, float coverage) {
        const float sa = c.a * std::clamp(coverage, 0.0f, 1.0f);
        if (sa <= 0.0f) return;
        Rgba& d = At(x, y);
        const float oa = sa + d.a * (1.0f - sa);
        const float k = d.a * (1.0f - sa);
        d.r = (c.r * sa + d.r * k) / oa;
        d.g = (c.g * sa + d.g * k) / oa;
        d.b = (c.b * sa + d.b * k) / oa;
        d.a = oa;
    }

    // Paints where the shape is, antialiased over one pixel. paint(x, y) gives the colour.
    template <class Shape, class Paint>
    void Fill(Shape shape, Paint paint) {
        ForEach([&](int x, int y, float px, float py) {
            const float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, paint(px, py), coverage);
        });
    }
    template <class Shape>
    void Fill(Shape shape, const Rgba& colour) {
        Fill(shape, [&](float, float) { return colour; });
    }

    // A soft halo around the shape that fades out over `radius` pixels (and fills the inside).
    template <class Shape>
    void Glow(Shape shape, const Rgba& colour, float radius) {
        ForEach([&](int x, int y, float px, float py) {
            const float d = shape(px, py);
            const float k = d <= 0.0f ? 1.0f : std::pow(1.0f - Smooth(0.0f, radius, d), 2.0f);
            if (k > 0.0f) Blend(x, y, colour, k);
        });
    }

    // Scales the alpha by a 0..1 mask (cutting windows, wearing ink).
    template <class Mask>
    void MultiplyAlpha(Mask mask) {
        ForEach([&](int x, int y, float px, float py) { At(x, y).a *= std::clamp(mask(px, py), 0.0f, 1.0f); });
    }

    bool Save(const std::string& path, std::string& error) const {
        std::vector<std::uint8_t> rgba(pixels_.size() * 4);
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            const Rgba& p = pixels_[i];
            const float a = std::clamp(p.a, 0.0f, 1.0f);
            rgba[i * 4 + 0] = static_cast<std::uint8_t>(std::lround(std::clamp(p.r, 0.0f, 1.0f) * 255.0f));
            rgba[i * 4 + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(p.g, 0.0f, 1.0f) * 255.0f));
            rgba[i * 4 + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(p.b, 0.0f, 1.0f) * 255.0f));
            rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
        return engine::EncodePng(path, width_, height_, rgba, error);
    }

    // Gives transparent pixels the colour of the nearest painted pixel in their row or column,
    // so linear filtering at shape edges blends towards the shape's colour, not black.
    void BleedEdges() {
        for (int pass = 0; pass < 4; ++pass)
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x) {
                    Rgba& p = At(x, y);
                    if (p.a > 0.0f) continue;
                    const int nx[4] = {x - 1, x + 1, x, x};
                    const int ny[4] = {y, y, y - 1, y + 1};
                    for (int k = 0; k < 4; ++k) {
                        if (nx[k] < 0 || ny[k] < 0 || nx[k] >= width_ || ny[k] >= height_) continue;
                        const Rgba& q = At(nx[k], ny[k]);
                        if (q.a > 0.0f || (q.r + q.g + q.b) > 0.0f) {
                            p.r = q.r;
                            p.g = q.g;
                            p.b = q.b;
                            break;
                        }
                    }
                }
    }

private:
    template <class F>
    void ForEach(F f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) f(x, y, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace finishing_textures
