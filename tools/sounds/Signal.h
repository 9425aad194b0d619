#pragma once
// A mono signal at the game's sound rate: samples are floats, nominally in -1..1.
#include <cstddef>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

inline std::size_t Samples(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}
inline double Seconds(std::size_t index) { return static_cast<double>(index) / kSampleRate; }
inline Signal Silence(double seconds) { return Signal(Samples(seconds), 0.0f); }

}  // namespace sounds
