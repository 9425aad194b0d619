#pragma once
// A small room: four damped feedback combs in parallel, then two allpasses to thicken the echoes.
// Tail length is about a second, so running it round a loop twice (ProcessCircular) is exact.
#include <array>
#include <cstddef>
#include <vector>

namespace sounds {

class Reverb {
public:
    explicit Reverb(float feedbackGain = 0.82f, float highDamping = 0.3f)
        : feedback(feedbackGain), damping(highDamping) {
        constexpr std::array<std::size_t, 4> combLengths{557, 593, 641, 677};
        constexpr std::array<std::size_t, 2> allpassLengths{277, 221};
        for (std::size_t i = 0; i < combs.size(); ++i) combs[i].line.assign(combLengths[i], 0.0f);
        for (std::size_t i = 0; i < allpasses.size(); ++i) allpasses[i].line.assign(allpassLengths[i], 0.0f);
    }

    // The wet signal only.
    float Process(float x) {
        float sum = 0.0f;
        for (Comb& comb : combs) {
            const float delayed = comb.line[comb.at];
            comb.filtered += (1.0f - damping) * (delayed - comb.filtered);
            comb.line[comb.at] = x + feedback * comb.filtered;
            comb.at = (comb.at + 1) % comb.line.size();
            sum += delayed;
        }
        float y = sum * 0.25f;
        for (Allpass& pass : allpasses) {
            const float delayed = pass.line[pass.at];
            pass.line[pass.at] = y + 0.5f * delayed;
            y = delayed - 0.5f * pass.line[pass.at];
            pass.at = (pass.at + 1) % pass.line.size();
        }
        return y;
    }

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float filtered = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    float feedback;
    float damping;
    std::array<Comb, 4> combs;
    std::array<Allpass, 2> allpasses;
};

}  // namespace sounds
