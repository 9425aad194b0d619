#pragma once
// Numbers to check a sound by, since nobody listens to the generator's output as it runs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/sounds/Signal.h"

namespace sounds {

struct SoundStats {
    double seconds = 0.0;
    double peakDb = -120.0;
    double rmsDb = -120.0;
    // Loops: the step from the last sample back to the first, against the largest step of the last
    // 50 ms (the tail the seam continues), and the level of the last and first 50 ms.
    double seamStep = 0.0;
    double tailStep = 0.0;
    double headRmsDb = -120.0;
    double tailRmsDb = -120.0;
};

inline double ToDecibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -120.0; }

inline SoundStats Measure(const std::vector<std::int16_t>& pcm) {
    SoundStats stats;
    if (pcm.empty()) return stats;
    const auto level = [](std::int16_t s) { return static_cast<double>(s) / 32768.0; };
    const auto rms = [&](std::size_t from, std::size_t to) {
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += level(pcm[i]) * level(pcm[i]);
        return ToDecibels(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from))));
    };
    double peak = 0.0;
    for (std::int16_t s : pcm) peak = std::max(peak, std::fabs(level(s)));
    stats.seconds = Seconds(pcm.size());
    stats.peakDb = ToDecibels(peak);
    stats.rmsDb = rms(0, pcm.size());

    const std::size_t edge = std::min(pcm.size() / 2, Samples(0.05));
    stats.seamStep = std::fabs(level(pcm.back()) - level(pcm.front()));
    for (std::size_t i = pcm.size() - edge; i + 1 < pcm.size(); ++i)
        stats.tailStep = std::max(stats.tailStep, std::fabs(level(pcm[i + 1]) - level(pcm[i])));
    stats.headRmsDb = rms(0, edge);
    stats.tailRmsDb = rms(pcm.size() - edge, pcm.size());
    return stats;
}

}  // namespace sounds
