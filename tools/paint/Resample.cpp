/*
 * Loads, crops, layers, blurs and resizes canvases. Blur and Resize share one path: colours are
 * multiplied by alpha, filtered along rows, then along columns, and divided by alpha again. What
 * differs is the weight table, Gaussian or Lanczos, that is handed to Pass. Colour stored under
 * zero alpha does not survive that path, so edges have to be bled after filtering, not before.
 */
#include "tools/paint/Resample.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/ImageCodec.h"

namespace paint {

namespace {

// Colour weighted by alpha, so clear pixels add no colour when neighbours are summed. Averaging
// opaque red with clear black gives r 0.5 and a 0.5, which divides back to full red; straight
// colours would give a dark red.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

std::vector<Premultiplied> ToPremultiplied(const Canvas& c) {
    std::vector<Premultiplied> out(static_cast<std::size_t>(c.Width()) * static_cast<std::size_t>(c.Height()));
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const Rgba& p = c.At(x, y);
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(c.Width()) + static_cast<std::size_t>(x)] = {
                p.r * p.a, p.g * p.a, p.b * p.a, p.a};
        }
    return out;
}

Canvas FromPremultiplied(const std::vector<Premultiplied>& px, int w, int h) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Premultiplied& p =
                px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
            // Lanczos lobes overshoot: the colour is divided by the alpha before that is clamped.
            c.At(x, y) = p.a > 0.0f ? Rgba{p.r / p.a, p.g / p.a, p.b / p.a, std::min(p.a, 1.0f)} : kClear;
        }
    return c;
}

// One pass along rows (horizontal) or columns: out[i] = sum of in[j] * weights[i][j - first[i]].
struct Taps {
    // The source index where each output pixel's weights begin. Pass does not check ranges, so
    // first[i] plus the number of weights must not exceed the input size.
    std::vector<int> first;
    std::vector<std::vector<float>> weights;
};

std::vector<Premultiplied> Pass(const std::vector<Premultiplied>& in, int w, int h, bool horizontal, int outSize,
                                const Taps& taps) {
    // Only the filtered axis changes size. w and h describe the input, so a second pass must be
    // given the width the first one produced.
    const int ow = horizontal ? outSize : w, oh = horizontal ? h : outSize;
    std::vector<Premultiplied> out(static_cast<std::size_t>(ow) * static_cast<std::size_t>(oh));
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            const int i = horizontal ? x : y;
            Premultiplied sum;
            const auto& weights = taps.weights[static_cast<std::size_t>(i)];
            for (std::size_t k = 0; k < weights.size(); ++k) {
                const int j = taps.first[static_cast<std::size_t>(i)] + static_cast<int>(k);
                const Premultiplied& p =
                    in[horizontal
                           ? static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(j)
                           : static_cast<std::size_t>(j) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
                sum.r += p.r * weights[k], sum.g += p.g * weights[k], sum.b += p.b * weights[k],
                    sum.a += p.a * weights[k];
            }
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(ow) + static_cast<std::size_t>(x)] = sum;
        }
    return out;
}

float Lanczos(float x) {
    constexpr float kPi = 3.14159265358979f;
    x = std::fabs(x);
    if (x >= 3.0f) return 0.0f;
    // The formula is 0/0 at the centre, where its limit is 1.
    if (x < 1e-6f) return 1.0f;
    return 3.0f * std::sin(kPi * x) * std::sin(kPi * x / 3.0f) / (kPi * kPi * x * x);
}

// Builds normalised weights for each output pixel. From 100 to 50 pixels, scale and stretch are 2
// and support is 6; output pixel 10 has its centre at 21 and reads source pixels 15 to 26. When
// enlarging, stretch stays 1, so the filter keeps its radius of 3 source pixels.
Taps LanczosTaps(int inSize, int outSize) {
    const float scale = static_cast<float>(inSize) / static_cast<float>(outSize);
    const float stretch = std::max(1.0f, scale);  // downscaling widens the filter over the source
    const float support = 3.0f * stretch;
    Taps taps;
    for (int i = 0; i < outSize; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) * scale;
        const int lo = std::max(0, static_cast<int>(centre - support + 0.5f));
        const int hi = std::min(inSize, static_cast<int>(centre + support + 0.5f));
        std::vector<float> w;
        float total = 0.0f;
        for (int j = lo; j < hi; ++j) {
            w.push_back(Lanczos((static_cast<float>(j) + 0.5f - centre) / stretch));
            total += w.back();
        }
        // Weights cut off at the picture's border, or sampled unevenly, do not add up to 1;
        // dividing by their sum keeps flat areas at the same brightness.
        if (total != 0.0f)
            for (float& v : w) v /= total;
        taps.first.push_back(lo);
        taps.weights.push_back(std::move(w));
    }
    return taps;
}

// Needs sigma above 0, which Blur checks first. Sigma 2 gives a reach of 6, so 13 weights inside
// the picture but 7 at its first pixel; dividing by the total keeps borders from fading.
Taps GaussianTaps(int size, float sigma) {
    const int reach = std::max(1, static_cast<int>(std::ceil(sigma * 3.0f)));
    Taps taps;
    for (int i = 0; i < size; ++i) {
        const int lo = std::max(0, i - reach), hi = std::min(size - 1, i + reach);
        std::vector<float> w;
        float total = 0.0f;
        for (int j = lo; j <= hi; ++j) {
            const float d = static_cast<float>(j - i);
            w.push_back(std::exp(-d * d / (2.0f * sigma * sigma)));
            total += w.back();
        }
        for (float& v : w) v /= total;
        taps.first.push_back(lo);
        taps.weights.push_back(std::move(w));
    }
    return taps;
}

}  // namespace

std::optional<Canvas> LoadPicture(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the picture";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto texture = engine::DecodeImage(path, bytes, error);
    if (!texture) return std::nullopt;
    Canvas c(texture->Width(), texture->Height());
    const auto& px = texture->Pixels();
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(c.Width()) + static_cast<std::size_t>(x)) * 4;
            // The inverse of Canvas::Bytes: an untouched pixel goes back to the same four bytes.
            c.At(x, y) = {px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, px[i + 3] / 255.0f};
        }
    return c;
}

Bounds DrawnBounds(const Canvas& c) {
    // The box starts reversed, so the first drawn pixel sets all four sides. x1 and y1 lie one
    // past the last pixel: a lone pixel at (3, 4) gives 3, 4, 4, 5.
    Bounds b{c.Width(), c.Height(), 0, 0};
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.At(x, y).a > 0.0f) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
            }
    return b.Empty() ? Bounds{} : b;
}

// Bounds may reach outside the source, and those pixels stay clear. With x0 -2 and x1 3 the result
// is 5 wide and its first two columns are empty. Reversed bounds give an empty canvas.
Canvas Crop(const Canvas& c, const Bounds& b) {
    Canvas out(std::max(0, b.x1 - b.x0), std::max(0, b.y1 - b.y0));
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            if (x + b.x0 >= 0 && y + b.y0 >= 0 && x + b.x0 < c.Width() && y + b.y0 < c.Height())
                out.At(x, y) = c.At(x + b.x0, y + b.y0);
    return out;
}

void Composite(Canvas& dst, const Canvas& src, int x, int y) {
    // Blend skips positions outside dst, so x and y may be negative or let src hang over an edge.
    for (int j = 0; j < src.Height(); ++j)
        for (int i = 0; i < src.Width(); ++i) dst.Blend(x + i, y + j, src.At(i, j), 1.0f);
}

Canvas Blur(const Canvas& c, float sigma) {
    // Written as a negation so that a NaN sigma also returns the picture unchanged.
    if (!(sigma > 0.0f) || c.Width() == 0 || c.Height() == 0) return c;
    const auto rows = Pass(ToPremultiplied(c), c.Width(), c.Height(), true, c.Width(), GaussianTaps(c.Width(), sigma));
    const auto both = Pass(rows, c.Width(), c.Height(), false, c.Height(), GaussianTaps(c.Height(), sigma));
    return FromPremultiplied(both, c.Width(), c.Height());
}

Canvas Resize(const Canvas& c, int width, int height) {
    // A zero size on either side would divide by zero in the scale, so the result is a clear
    // canvas of the requested size.
    if (width <= 0 || height <= 0 || c.Width() == 0 || c.Height() == 0)
        return Canvas(std::max(width, 0), std::max(height, 0));
    const auto rows = Pass(ToPremultiplied(c), c.Width(), c.Height(), true, width, LanczosTaps(c.Width(), width));
    // The rows are already resized, so this pass reads lines of the new width but still the old
    // height.
    const auto both = Pass(rows, width, c.Height(), false, height, LanczosTaps(c.Height(), height));
    return FromPremultiplied(both, width, height);
}

}  // namespace paint
