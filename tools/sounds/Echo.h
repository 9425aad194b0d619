#pragma once
// A feedback delay, for the dreamy repeats of the credits tune.
#include <cstddef>
#include <vector>

#include "tools/sounds/OnePole.h"

namespace sounds {

class Echo {
public:
    Echo(std::size_t delaySamples, float feedbackGain)
        : line(delaySamples, 0.0f), feedback(feedbackGain), tone(2500.0) {}

    // The repeats only; each one a little darker than the last.
    float Process(float x) {
        const float delayed = line[at];
        line[at] = x + feedback * tone.Lowpass(delayed);
        at = (at + 1) % line.size();
        return delayed;
    }

private:
    std::vector<float> line;
    std::size_t at = 0;
    float feedback;
    OnePole tone;
};

}  // namespace sounds
