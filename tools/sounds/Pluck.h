#pragma once
// Karplus-Strong plucked string: a noise burst circulating in a damped delay line. The line is read
// with cubic interpolation so the pitch can bend (a string pressed behind the bridge) and waver
// without the interpolation itself damping the tone.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/sounds/Envelope.h"
#include "tools/sounds/Mix.h"
#include "tools/sounds/Noise.h"
#include "tools/sounds/OnePole.h"
#include "tools/sounds/Signal.h"

namespace sounds {

struct PluckTone {
    double hz = 440.0;
    double seconds = 2.0;     // rendered length; the last 30 ms fade out
    double ring = 2.5;        // time for the fundamental to fall by 60 dB
    double brightness = 0.5;  // 0 dull .. 1 bright pick
    double bendCents = 0.0;   // starts this far off pitch and slides onto it
    double bendSeconds = 0.12;
    double vibratoCents = 0.0;  // a left-hand waver that grows in after the attack
    std::uint32_t seed = 1;
};

// The string's loss: two neighbouring taps weighted (1 - stretch, stretch), then a gain. The classic
// even average (stretch 0.5) would choke high notes at this sample rate long before `ring`, so for
// them the average is weakened until the fundamental decays as asked.
struct StringLoss {
    double stretch = 0.5;
    double gain = 1.0;

    StringLoss(double hz, double ring) {
        const double perPeriod = std::pow(0.001, 1.0 / (hz * ring));
        const double bend = 1.0 - std::cos(2.0 * kPi * hz / kSampleRate);
        const double q = (1.0 - perPeriod * perPeriod) / bend;  // 2 stretch (1 - stretch) that would do it alone
        if (q >= 0.5) {
            gain = perPeriod / std::sqrt(1.0 - 0.5 * bend);
        } else {
            stretch = 0.5 * (1.0 - std::sqrt(1.0 - 2.0 * q));
            gain = 0.99999;
        }
    }
};

inline Signal Pluck(const PluckTone& tone) {
    const double lowestHz = tone.hz * std::pow(2.0, (std::min(tone.bendCents, 0.0) - tone.vibratoCents) / 1200.0);
    const std::size_t lineLength = static_cast<std::size_t>(kSampleRate / lowestHz) + 8;
    const StringLoss loss(tone.hz, tone.ring);

    // The burst is one period of filtered noise without DC, which would otherwise ring on.
    Noise noise(tone.seed);
    OnePole pick(300.0 + 6000.0 * tone.brightness * tone.brightness);
    Signal burst(static_cast<std::size_t>(kSampleRate / tone.hz));
    for (float& x : burst) x = pick.Lowpass(noise.White());
    float mean = 0.0f;
    for (float x : burst) mean += x / static_cast<float>(burst.size());
    for (float& x : burst) x -= mean;

    Signal line(lineLength, 0.0f);
    const auto read = [&](std::size_t n, double back) {  // the string `back` samples ago, back >= 3
        const double at = static_cast<double>(n + 2 * lineLength) - back;
        const auto base = static_cast<std::size_t>(at);
        const double mu = at - static_cast<double>(base);
        const auto x = [&](std::size_t k) { return static_cast<double>(line[k % lineLength]); };
        return -mu * (mu - 1.0) * (mu - 2.0) / 6.0 * x(base - 1) +
               (mu + 1.0) * (mu - 1.0) * (mu - 2.0) / 2.0 * x(base) - (mu + 1.0) * mu * (mu - 2.0) / 2.0 * x(base + 1) +
               (mu + 1.0) * mu * (mu - 1.0) / 6.0 * x(base + 2);
    };
    const bool steady = tone.bendCents == 0.0 && tone.vibratoCents == 0.0;
    Signal out = Silence(tone.seconds);
    for (std::size_t n = 0; n < out.size(); ++n) {
        double hz = tone.hz;
        if (!steady) {
            const double t = Seconds(n);
            const double bend = tone.bendCents * (1.0 - SmoothStep(0.0, tone.bendSeconds, t));
            const double waver = tone.vibratoCents * SmoothStep(0.15, 0.55, t) * std::sin(2.0 * kPi * 5.2 * t);
            hz *= std::pow(2.0, (bend + waver) / 1200.0);
        }
        const double delay = kSampleRate / hz - loss.stretch;  // the weighted taps add `stretch` samples
        const double fed = loss.gain * ((1.0 - loss.stretch) * read(n, delay) + loss.stretch * read(n, delay + 1.0));
        const float y = (n < burst.size() ? burst[n] : 0.0f) + static_cast<float>(fed);
        line[n % lineLength] = y;
        out[n] = y;
    }
    Fade(out, 0.0, 0.03);
    return out;
}

}  // namespace sounds
