/*
 * Decodes sound bytes held in memory and checks the resulting samples or the reason for refusal.
 * WAV input is assembled by a small writer whose defaults form a valid file, so a test changes
 * just the fields it is about. Ogg Vorbis input comes from a fixture in the source tree and is
 * compared by loudness and mean, since lossy samples cannot be matched exactly. The failure cases
 * also look at the output clip and expect the error to begin with the file's name.
 */
#include "engine/assets/AudioCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Builds a WAV file in memory; the fields are open so each case can break one of them.
struct WavWriter {
    // Format 1 is plain PCM; with the other defaults this describes 16-bit mono at 8000 samples a
    // second.
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bits = 16;
    std::vector<std::uint8_t> data;
    bool writeFormat = true;
    bool writeData = true;
    std::vector<std::uint8_t> extraChunkBeforeData;  // written as a "LIST" chunk, may be odd-sized
    // Zero means that the true size of data is written; another value is written instead, without
    // changing the bytes that follow.
    std::uint32_t dataSizeOverride = 0;

    // Lays out the RIFF header, then the optional fmt, LIST and data chunks in that order.
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out;
        // Copies the four letters and leaves out the string's terminator.
        auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
        // WAV numbers are little-endian, low byte first, so 0x1234 becomes 34 12. The wide
        // parameter lets u32 pass its halves, and values above 16 bits lose their upper part.
        auto u16 = [&](std::uint32_t v) {
            out.push_back(static_cast<std::uint8_t>(v));
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        auto u32 = [&](std::uint32_t v) {
            u16(v & 0xFFFF);
            u16(v >> 16);
        };
        tag("RIFF");
        u32(0);  // patched below
        tag("WAVE");
        if (writeFormat) {
            tag("fmt ");
            u32(16);
            u16(format);
            u16(channels);
            u32(sampleRate);
            // Bytes per second, then bytes per frame: with the defaults 8000 * 1 * 16 / 8 = 16000
            // and 2.
            u32(sampleRate * channels * bits / 8);
            u16(channels * bits / 8);
            u16(bits);
        }
        if (!extraChunkBeforeData.empty()) {
            tag("LIST");
            u32(static_cast<std::uint32_t>(extraChunkBeforeData.size()));
            out.insert(out.end(), extraChunkBeforeData.begin(), extraChunkBeforeData.end());
            // RIFF chunks start on even offsets, so an odd chunk gets one zero byte that its size
            // field does not count.
            if (extraChunkBeforeData.size() & 1) out.push_back(0);
        }
        if (writeData) {
            tag("data");
            u32(dataSizeOverride ? dataSizeOverride : static_cast<std::uint32_t>(data.size()));
            out.insert(out.end(), data.begin(), data.end());
        }
        // The RIFF size leaves out its own tag and size field, 8 bytes. It is known only once all
        // chunks are written, so it is filled in at offset 4 here.
        const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
        for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
        return out;
    }
};

TEST(AudioCodec, Wav16BitMonoKeepsSamplesExactly) {
    WavWriter wav;
    wav.sampleRate = 22050;
    wav.data = {0x00, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0x34, 0x12};  // 0, 32767, -32768, 0x1234
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(DecodeAudio("beep.wav", wav.Bytes(), clip, error)) << error;
    EXPECT_EQ(clip.name, "beep.wav");
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{0, 32767, -32768, 0x1234}));
}

// Eight-bit WAV samples are unsigned with silence at 128, and each becomes (v - 128) * 256: 0
// gives -32768, 128 gives 0 and 255 gives 127 * 256 = 32512.
TEST(AudioCodec, Wav8BitStereoIsCentredAndScaled) {
    WavWriter wav;
    wav.channels = 2;
    wav.bits = 8;
    wav.data = {128, 0, 255, 128};               // silence, most negative, most positive, silence
    wav.extraChunkBeforeData = {'a', 'b', 'c'};  // an odd chunk is padded; the parser must skip the pad
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(DecodeAudio("stereo.wav", wav.Bytes(), clip, error)) << error;
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{0, -32768, 32512, 0}));
    // Four samples over two channels are two frames, so the length counts frames and not samples.
    EXPECT_FLOAT_EQ(clip.LengthSeconds(), 2.0f / 8000.0f);
}

TEST(AudioCodec, BadWavFilesAreRejectedWithTheReason) {
    struct Case {
        const char* what;
        WavWriter wav;
        const char* expected;
    };
    std::vector<Case> cases;
    // Starts each case from a fresh valid writer with two samples and lets edit break one thing,
    // so the reason found can come from that change alone.
    auto add = [&](const char* what, auto edit, const char* expected) {
        WavWriter w;
        w.data = {0, 0, 1, 0};
        edit(w);
        cases.push_back({what, w, expected});
    };
    add(
        "float samples", [](WavWriter& w) { w.format = 3; }, "only PCM");
    add(
        "24-bit", [](WavWriter& w) { w.bits = 24; }, "24-bit");
    add(
        "surround", [](WavWriter& w) { w.channels = 6; }, "6 channels");
    add(
        "no format", [](WavWriter& w) { w.writeFormat = false; }, "no format chunk");
    add(
        "no data", [](WavWriter& w) { w.writeData = false; }, "no data chunk");
    // The header claims 1000 bytes of sound where 4 follow.
    add(
        "truncated", [](WavWriter& w) { w.dataSizeOverride = 1000; }, "truncated");
    add(
        "zero rate", [](WavWriter& w) { w.sampleRate = 0; }, "sample rate");

    for (const auto& c : cases) {
        AudioClip clip;
        // A marker that must survive: a failed decode may not have renamed the caller's clip.
        clip.name = "untouched";
        std::string error;
        EXPECT_FALSE(DecodeAudio("bad.wav", c.wav.Bytes(), clip, error)) << c.what;
        // rfind with position 0 tests for a prefix; the error must open with the file's name.
        EXPECT_EQ(error.rfind("bad.wav: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(clip.name, "untouched") << c.what;
    }
}

// A file that cannot be opened gives an empty vector, so callers check the size before using the
// bytes.
std::vector<std::uint8_t> ReadOggFixture() {
    // 0.1 s of 440 Hz left and 880 Hz right at 22050 Hz, made with sox.
    std::ifstream in(std::filesystem::path(KILNVALE_SOURCE_DIR) / "tests/engine/assets/data/tone_stereo.ogg",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AudioCodec, OggVorbisDecodesStereoTone) {
    const auto bytes = ReadOggFixture();
    ASSERT_FALSE(bytes.empty());
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(DecodeAudio("tone.ogg", bytes, clip, error)) << error;
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.sampleRate, 22050);
    // The tolerance of 0.002 s is about 44 frames at this rate.
    EXPECT_NEAR(clip.LengthSeconds(), 0.1f, 0.002f);
    // Loud and about zero-mean: a sine, not silence or garbage.
    double sumSquares = 0.0, sum = 0.0;
    // Samples are interleaved, so steps of two read the left channel alone, and the division below
    // is by frames.
    for (std::size_t i = 0; i < clip.samples.size(); i += 2) {
        sum += clip.samples[i];
        sumSquares += static_cast<double>(clip.samples[i]) * clip.samples[i];
    }
    const double frames = static_cast<double>(clip.samples.size() / 2);
    // The root mean square rules out silence, and the small mean rules out a constant offset.
    EXPECT_GT(std::sqrt(sumSquares / frames), 8000.0);
    EXPECT_LT(std::abs(sum / frames), 500.0);
}

TEST(AudioCodec, BrokenOrUnknownFilesAreRejected) {
    auto ogg = ReadOggFixture();
    // Guards the 40-byte slice below and the overwriting from byte 28 on.
    ASSERT_GT(ogg.size(), 64u);
    std::vector<std::uint8_t> headerOnly(ogg.begin(), ogg.begin() + 40);
    std::vector<std::uint8_t> scrambled = ogg;
    // Leaves the first 28 bytes alone, so the data still opens like an Ogg file, and replaces the
    // rest with a fixed pattern: byte 28 becomes 28 * 7 = 196. Being fixed, it fails the same way
    // on each run.
    for (std::size_t i = 28; i < scrambled.size(); ++i) scrambled[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"ogg header only", headerOnly},
        {"ogg scrambled", scrambled},
    };
    for (const auto& [what, bytes] : cases) {
        AudioClip clip;
        std::string error;
        EXPECT_FALSE(DecodeAudio("x.ogg", bytes, clip, error)) << what;
        EXPECT_EQ(error.rfind("x.ogg: ", 0), 0u) << what << ": " << error;
        EXPECT_TRUE(clip.samples.empty()) << what;
    }
}

}  // namespace
}  // namespace engine
