#pragma once
// Cues that are not about clay: camera moves, a light fall, the countdown.
#include <cmath>

#include "tools/sounds/Biquad.h"
#include "tools/sounds/Envelope.h"
#include "tools/sounds/Mix.h"
#include "tools/sounds/Modal.h"
#include "tools/sounds/Noise.h"
#include "tools/sounds/Oscillator.h"

namespace sounds {

// Air swept past: band-passed noise whose level and pitch swell together, peaking early.
inline Signal Whoosh(double seconds) {
    Signal out = Silence(seconds);
    Noise noise(1201);
    Biquad low;
    Biquad high;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double u = Seconds(i) / seconds;
        const double swell = std::pow(std::sin(kPi * std::pow(u, 0.75)), 2.0);
        low.Set(Biquad::Shape::Bandpass, 250.0 + 2200.0 * swell, 0.8);
        high.Set(Biquad::Shape::Bandpass, (250.0 + 2200.0 * swell) * 1.9, 1.5);
        const float x = noise.White();
        out[i] = static_cast<float>(swell) * (low.Process(x) + 0.4f * high.Process(x));
    }
    return out;
}

// Something light dropping: a soft falling whistle of air, then a small tap as it lands.
inline Signal Fall(double seconds) {
    Signal out = Silence(seconds);
    Oscillator whistle;
    Noise noise(1301);
    Biquad air;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double hz = 380.0 + 900.0 * std::exp(-t / 0.15);
        const auto level = static_cast<float>(SmoothStep(0.0, 0.03, t) * (1.0 - SmoothStep(0.3, 0.42, t)));
        air.Set(Biquad::Shape::Bandpass, 2.0 * hz, 4.0);
        out[i] = level * (0.3f * whistle.Sine(hz) + 1.5f * air.Process(noise.White()));
    }
    MixInto(out, Modes({{820.0, 0.6f, 0.018}, {1630.0, 0.3f, 0.01}, {240.0, 0.4f, 0.03}}, 0.08), 0.42);
    return out;
}

// Three soft ticks, half a second apart.
inline Signal Countdown(double seconds) {
    const Signal tick = Modes({{1480.0, 1.0f, 0.02}, {2960.0, 0.25f, 0.012}, {740.0, 0.35f, 0.03}}, 0.25, 0.001);
    Signal out = Silence(seconds);
    for (int k = 0; k < 3; ++k) MixInto(out, tick, 0.5 * k);
    return out;
}

}  // namespace sounds
