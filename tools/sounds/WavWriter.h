/*
 * Turns float samples into 16-bit integers, lays them out behind a 44-byte header in memory, then
 * writes the buffer to disk in one call.
 */
#pragma once
// 16-bit PCM mono WAV files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/sounds/Signal.h"

namespace sounds {

// Clamping first keeps the result within int16_t. Scaling by 32767 maps -1 to -32767, so both
// signs are symmetric; 0.5 becomes 16384.
inline std::vector<std::int16_t> Quantize(const Signal& signal) {
    std::vector<std::int16_t> pcm(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(signal[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

inline std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& pcm, int sampleRate = kSampleRate) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + pcm.size() * 2);
    const auto tag = [&](const char* t) {
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(t[k]));
    };
    // WAV fields are little-endian; shifting out the low byte first gives that order on any host.
    const auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    };
    const auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    tag("RIFF");
    // Counts everything after this field: the 36 remaining header bytes plus the samples. Empty
    // input still yields a valid header, with sizes 36 and 0.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);   // bytes per frame
    u16(16);  // bits per sample
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : pcm) u16(static_cast<std::uint16_t>(s));
    return out;
}

// Replaces an existing file but does not create missing folders. A failed open makes the write a
// no-op and is caught by the test after it.
inline bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace sounds
