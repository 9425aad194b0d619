/*
 * Builds repeatable noise from integer hashing, with no stored state: the same coordinates and
 * seed give the same value. Noise blends the Hash values of a cell's four corners, and Fbm sums
 * four layers of Noise.
 */
#include "tools/paint/Noise.h"

#include <cmath>
#include <cstdint>

namespace paint {

float Hash(int x, int y, int seed) {
    // The casts to unsigned make negative coordinates and overflowing products wrap in a defined
    // way.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float Noise(float x, float y, int seed, int periodX) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // The second modulo handles negative columns: with period 8, -1 becomes 7. The right neighbour
    // of column 7 becomes 0, so the seam joins.
    const auto column = [periodX](int i) { return periodX > 0 ? ((i % periodX) + periodX) % periodX : i; };
    const int x0 = column(xi), x1 = column(xi + 1);
    const float a = Hash(x0, yi, seed), b = Hash(x1, yi, seed), c = Hash(x0, yi + 1, seed), d = Hash(x1, yi + 1, seed);
    const float top = a + (b - a) * sx;
    const float bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

float Fbm(float x, float y, int seed) {
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // Each layer has its own seed, so the layers do not repeat one pattern at smaller scales.
        sum += Noise(x, y, seed + i * 17) * amplitude;
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    // The amplitudes add up to 0.9375; dividing by that sum restores the full 0..1 range.
    return sum / total;
}

}  // namespace paint
