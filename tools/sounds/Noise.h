#pragma once
// Seeded white noise (xorshift32): the same seed always gives the same sound.
#include <cstdint>

namespace sounds {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed != 0 ? seed : 0x9E3779B9u) {}

    // Uniform in [-1, 1).
    float White() { return static_cast<float>(Next() / 2147483648.0 - 1.0); }
    // Uniform in [lo, hi).
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }

private:
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    std::uint32_t state;
};

}  // namespace sounds
