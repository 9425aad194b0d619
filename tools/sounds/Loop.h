#pragma once
// Seamless loops are made periodic by construction rather than crossfaded: tones and modulators
// complete whole cycles, events that run past the end wrap to the start, and filters run round the
// buffer twice so their state at the seam is the state the next pass starts from.
#include <cmath>
#include <cstdint>

#include "tools/sounds/Noise.h"
#include "tools/sounds/Signal.h"

namespace sounds {

// The whole number of cycles nearest to `hz` over a loop of `length` samples (at least one).
inline double Cycles(double hz, std::size_t length) { return std::fmax(1.0, std::round(hz * Seconds(length))); }

// A sine with exactly `cycles` periods over `length` samples, at sample `i`.
inline float LoopSine(std::size_t i, std::size_t length, double cycles, double phase = 0.0) {
    return static_cast<float>(
        std::sin(2.0 * kPi * (cycles * static_cast<double>(i) / static_cast<double>(length) + phase)));
}

// Adds `source` into the loop at `atSeconds`, wrapping whatever runs past the end to the start.
inline void MixWrapped(Signal& loop, const Signal& source, double atSeconds, float gain = 1.0f) {
    if (loop.empty()) return;
    const std::size_t at = Samples(atSeconds);
    for (std::size_t i = 0; i < source.size(); ++i) loop[(at + i) % loop.size()] += gain * source[i];
}

// Runs `process(sample, index)` over the loop twice and keeps the second pass: its start then
// follows on from its own end.
template <class Process>
void ProcessCircular(Signal& loop, Process&& process) {
    for (std::size_t i = 0; i < loop.size(); ++i) process(loop[i], i);
    for (std::size_t i = 0; i < loop.size(); ++i) loop[i] = process(loop[i], i);
}

// White noise of `length` samples; through ProcessCircular it becomes seamless coloured noise.
inline Signal WhiteNoise(std::size_t length, std::uint32_t seed) {
    Noise noise(seed);
    Signal out(length);
    for (float& x : out) x = noise.White();
    return out;
}

}  // namespace sounds
