#pragma once
// Struck objects (wood, ceramic, bells) as a sum of decaying sine modes.
#include <cmath>
#include <vector>

#include "tools/sounds/Envelope.h"
#include "tools/sounds/Mix.h"
#include "tools/sounds/Signal.h"

namespace sounds {

struct Mode {
    double hz;
    float gain;
    double decay;  // time constant, seconds
};

// Modes at or above Nyquist are dropped rather than folded back as odd low tones. The last 5 ms fade
// out, so a ring cut short ends without a click.
inline Signal Modes(const std::vector<Mode>& modes, double seconds, double attack = 0.0008) {
    Signal out = Silence(seconds);
    for (const Mode& mode : modes) {
        if (mode.hz >= 0.45 * kSampleRate) continue;
        const double step = 2.0 * kPi * mode.hz / kSampleRate;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] += mode.gain * Percussive(Seconds(i), attack, mode.decay) * static_cast<float>(std::sin(step * i));
    }
    Fade(out, 0.0, 0.005);
    return out;
}

}  // namespace sounds
