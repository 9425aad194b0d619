#pragma once
// Amplitude envelopes, as functions of the time since the note began.
#include <algorithm>
#include <cmath>

namespace sounds {

struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.2;

    // Level at time t of a note held for `held` seconds, then released.
    float At(double t, double held) const {
        if (t < 0.0) return 0.0f;
        if (t <= held) return Held(t);
        const double fall = 1.0 - (t - held) / std::max(release, 1e-6);
        return fall <= 0.0 ? 0.0f : Held(held) * static_cast<float>(fall * fall);
    }
    double Length(double held) const { return held + release; }

private:
    float Held(double t) const {
        if (t < attack) return static_cast<float>(t / attack);
        if (t < attack + decay) return static_cast<float>(1.0 - (1.0 - sustain) * (t - attack) / decay);
        return static_cast<float>(sustain);
    }
};

// A struck sound: a short linear rise, then an exponential decay with time constant `decay`.
inline float Percussive(double t, double attack, double decay) {
    if (t < 0.0) return 0.0f;
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    return static_cast<float>(rise * std::exp(-t / decay));
}

// 0 before `start`, 1 after `end`, a smooth S-curve between.
inline double SmoothStep(double start, double end, double t) {
    const double x = std::clamp((t - start) / (end - start), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

}  // namespace sounds
