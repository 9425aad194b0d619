#pragma once
// Putting signals together and finishing them for a file.
#include <algorithm>
#include <cmath>

#include "tools/sounds/Signal.h"

namespace sounds {

inline float Gain(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20.0)); }

// Adds `source` into `target` from `atSeconds`; whatever runs past the end is cut.
inline void MixInto(Signal& target, const Signal& source, double atSeconds, float gain = 1.0f) {
    const std::size_t at = Samples(atSeconds);
    for (std::size_t i = 0; i < source.size() && at + i < target.size(); ++i) target[at + i] += gain * source[i];
}

// Short linear ramps at both ends so a one-shot starts and stops at zero.
inline void Fade(Signal& signal, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(signal.size(), Samples(inSeconds));
    const std::size_t out = std::min(signal.size(), Samples(outSeconds));
    for (std::size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

inline float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float x : signal) peak = std::max(peak, std::fabs(x));
    return peak;
}

// Scales the whole signal so its loudest sample sits at `peakDecibels` (one gain: loops stay seamless).
inline void NormalizePeak(Signal& signal, double peakDecibels) {
    const float peak = Peak(signal);
    if (peak <= 0.0f) return;
    const float gain = Gain(peakDecibels) / peak;
    for (float& x : signal) x *= gain;
}

// Rounds off whatever rises above `knee` smoothly towards full scale and leaves the rest untouched:
// the pluck attacks of a mix lose a few dB, so the whole tune can sit louder.
inline void SoftLimit(Signal& signal, float knee) {
    for (float& x : signal) {
        const float level = std::fabs(x);
        if (level > knee) x = std::copysign(knee + (1.0f - knee) * std::tanh((level - knee) / (1.0f - knee)), x);
    }
}

}  // namespace sounds
