/*
 * Holds one decoded sound together with the channel count and rate needed to interpret its
 * samples.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded PCM, interleaved 16-bit samples.
struct AudioClip {
    std::string name;
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    float LengthSeconds() const {
        // 88200 stereo samples at 44100 Hz last 88200 / 2 / 44100 = 1 second.
        return channels > 0 && sampleRate > 0 ? static_cast<float>(samples.size()) / channels / sampleRate : 0.0f;
    }
};

}  // namespace engine
