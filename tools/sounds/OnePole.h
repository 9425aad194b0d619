#pragma once
// One-pole smoothing filter: a gentle 6 dB/octave low or high pass.
#include <cmath>

#include "tools/sounds/Signal.h"

namespace sounds {

class OnePole {
public:
    explicit OnePole(double cutoffHz = 1000.0) { SetCutoff(cutoffHz); }

    void SetCutoff(double hz) { coefficient = static_cast<float>(1.0 - std::exp(-2.0 * kPi * hz / kSampleRate)); }
    float Lowpass(float x) { return state += coefficient * (x - state); }
    float Highpass(float x) { return x - Lowpass(x); }

private:
    float coefficient = 0.0f;
    float state = 0.0f;
};

}  // namespace sounds
