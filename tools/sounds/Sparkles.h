#pragma once
// A scatter of tiny high bells, denser and louder at first: star dust, magic.
#include <cmath>
#include <cstdint>

#include "tools/sounds/Bell.h"
#include "tools/sounds/Mix.h"
#include "tools/sounds/Noise.h"
#include "tools/sounds/Score.h"

namespace sounds {

struct SparkleCloud {
    int count = 20;
    double start = 0.0;
    double span = 0.6;  // seconds over which grains start
    int lowNote = 86;   // grains pick notes of the pentatonic scale in lowNote..highNote
    int highNote = 110;
    double ring = 0.18;
    float gain = 0.3f;
    std::uint32_t seed = 1;
};

inline void AddSparkles(Signal& out, const SparkleCloud& cloud) {
    Noise random(cloud.seed);
    for (int i = 0; i < cloud.count; ++i) {
        const double u = random.Uniform(0.0, 1.0);
        const double at = cloud.start + cloud.span * u * u;  // crowded near the start
        const int note = PentatonicAtOrBelow(static_cast<int>(random.Uniform(cloud.lowNote, cloud.highNote + 1)));
        const double ring = cloud.ring * random.Uniform(0.6, 1.3);
        const float gain = cloud.gain * static_cast<float>(random.Uniform(0.4, 1.0) * (1.0 - 0.6 * u));
        MixInto(out, Bell(NoteHz(note), ring * 5.0, ring), at, gain);
    }
}

}  // namespace sounds
