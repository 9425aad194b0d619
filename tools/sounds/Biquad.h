/*
 * Set turns a shape, frequency and Q into normalised coefficients, and Process runs a signal
 * through them one sample at a time, in order, carrying two state values between calls.
 */
#pragma once
// Second-order filter (the usual cookbook shapes); coefficients may be reset every sample for sweeps.
#include <algorithm>
#include <cmath>

#include "tools/sounds/Signal.h"

namespace sounds {

class Biquad {
public:
    enum class Shape { Lowpass, Highpass, Bandpass };

    Biquad() = default;
    Biquad(Shape shape, double hz, double q) { Set(shape, hz, q); }

    // Bandpass has 0 dB gain at its centre.
    void Set(Shape shape, double hz, double q) {
        // Clamping keeps w strictly between 0 and pi, so the sine, and with it alpha, stays
        // positive and the filter stable.
        const double w = 2.0 * kPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
        const double c = std::cos(w);
        double n0 = 0, n1 = 0, n2 = 0;
        switch (shape) {
            case Shape::Lowpass:
                // The taps sum to 2(1 - c), matching the denominator's sum at 0 Hz, so steady
                // input passes at gain 1.
                n0 = n2 = (1.0 - c) / 2.0;
                n1 = 1.0 - c;
                break;
            case Shape::Highpass:
                n0 = n2 = (1.0 + c) / 2.0;
                n1 = -(1.0 + c);
                break;
            case Shape::Bandpass:
                n0 = alpha;
                n2 = -alpha;
                break;
        }
        const double d0 = 1.0 + alpha;
        b0 = n0 / d0;
        b1 = n1 / d0;
        b2 = n2 / d0;
        a1 = -2.0 * c / d0;
        a2 = (1.0 - alpha) / d0;
    }

    float Process(float x) {
        const double y = b0 * x + z1;
        // Needs the previous sample's z2, so it must run before z2 is overwritten.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return static_cast<float>(y);
    }

private:
    // Until Set is called, these defaults pass input through unchanged.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // Set leaves this history alone, which lets a sweep continue without restarting the filter.
    double z1 = 0, z2 = 0;
};

}  // namespace sounds
