#pragma once
// Phase-accumulating oscillator; the frequency may change every sample (glides, vibrato).
#include <cmath>

#include "tools/sounds/Signal.h"

namespace sounds {

class Oscillator {
public:
    explicit Oscillator(double startPhase = 0.0) : phase(startPhase) {}

    float Sine(double hz) { return Step(hz, static_cast<float>(std::sin(2.0 * kPi * phase))); }
    float Triangle(double hz) { return Step(hz, static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0)); }
    // Band-limited with a polyBLEP step so that low pad notes do not alias at 22 kHz.
    float Saw(double hz) {
        const double dt = hz / kSampleRate;
        double value = 2.0 * phase - 1.0;
        if (phase < dt) {
            const double x = phase / dt;
            value -= x + x - x * x - 1.0;
        } else if (phase > 1.0 - dt) {
            const double x = (phase - 1.0) / dt;
            value -= x * x + x + x + 1.0;
        }
        return Step(hz, static_cast<float>(value));
    }

private:
    float Step(double hz, float value) {
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        return value;
    }
    double phase;
};

}  // namespace sounds
