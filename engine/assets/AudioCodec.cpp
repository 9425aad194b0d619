/*
 * Turns the bytes of a sound file into interleaved 16-bit samples. DecodeAudio picks a decoder
 * from the leading magic bytes and hands it a local clip, which reaches the caller only on
 * success. The WAV path walks the chunks by hand, while the Ogg path pulls blocks from stb_vorbis
 * until it runs dry. Both decoders report a bare reason, and DecodeAudio puts the file name in
 * front of it.
 */
#include "engine/assets/AudioCodec.h"

#include <cstring>
#include <limits>

#include <stb_vorbis.h>

namespace engine {
namespace {

// Assembles the little-endian value byte by byte, so neither the alignment of p nor the host's
// byte order matters. The caller must have checked that four bytes are there.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// The length test comes first, so a file shorter than the magic is a plain mismatch and memcmp
// never reads past the end.
bool HasMagic(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

// Collects the format and the data position in one pass over the chunks and converts only
// afterwards, so the two chunks may come in either order. Chunks of other kinds are skipped, and
// if a kind repeats, the last one counts. Relies on the caller having matched RIFF and WAVE, which
// proves the first 12 bytes exist.
bool DecodeWav(const std::vector<std::uint8_t>& bytes, AudioClip& clip, std::string& why) {
    constexpr std::uint16_t kFormatPcm = 1;
    constexpr std::uint16_t kFormatExtensible = 0xFFFE;
    int channels = 0, sampleRate = 0, bits = 0;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    // Chunks follow the 12-byte RIFF header, each padded to an even size.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = ReadU32(chunk + 4);
        const std::size_t bodyAt = at + 8;
        // The loop condition keeps bodyAt within the file, so the subtraction cannot wrap.
        // Comparing this way round also avoids adding an untrusted size to an offset.
        if (size > bytes.size() - bodyAt) {
            why = std::string("chunk '") + std::string(reinterpret_cast<const char*>(chunk), 4) + "' is truncated";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) {
                why = "format chunk is too short";
                return false;
            }
            const std::uint8_t* f = bytes.data() + bodyAt;
            std::uint16_t format = ReadU16(f);
            // The extensible layout keeps the real format tag in the first two bytes of the GUID
            // at offset 24, hence the minimum of 26 bytes.
            if (format == kFormatExtensible && size >= 26) format = ReadU16(f + 24);  // sub-format GUID
            if (format != kFormatPcm) {
                why = "only PCM is supported (format tag " + std::to_string(format) + ")";
                return false;
            }
            channels = ReadU16(f + 2);
            sampleRate = static_cast<int>(ReadU32(f + 4));
            bits = ReadU16(f + 14);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.data() + bodyAt;
            dataSize = size;
        }
        // An odd-sized body is followed by one pad byte: a body of 5 bytes at offset 20 puts the
        // next chunk at 26.
        at = bodyAt + size + (size & 1);
    }
    if (!haveFormat) {
        why = "no format chunk";
        return false;
    }
    if (!data) {
        why = "no data chunk";
        return false;
    }
    if (channels != 1 && channels != 2) {
        why = std::to_string(channels) + " channels (only mono and stereo are supported)";
        return false;
    }
    if (bits != 8 && bits != 16) {
        why = std::to_string(bits) + "-bit samples (only 8 and 16 are supported)";
        return false;
    }
    // A stored rate beyond the int range became negative in the cast and is refused here as well.
    if (sampleRate <= 0) {
        why = "sample rate is zero";
        return false;
    }
    // The division drops an incomplete last frame: 10 data bytes of 16-bit stereo have 4-byte
    // frames, giving 2 frames and 4 samples. An empty data chunk gives a valid clip with no
    // samples.
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
    const std::size_t count = dataSize / frameBytes * channels;
    clip.channels = channels;
    clip.sampleRate = sampleRate;
    clip.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // 8-bit WAV samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512. 16-bit samples are already signed and only need their bits reinterpreted.
        if (bits == 8)
            clip.samples[i] = static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) * 256);
        else
            clip.samples[i] = static_cast<std::int16_t>(ReadU16(data + i * 2));
    }
    return true;
}

const char* VorbisErrorText(int code) {
    switch (code) {
        case VORBIS_unexpected_eof: return "unexpected end of file";
        case VORBIS_invalid_setup: return "invalid setup header";
        case VORBIS_invalid_stream: return "invalid stream";
        case VORBIS_missing_capture_pattern: return "missing capture pattern";
        case VORBIS_invalid_stream_structure_version: return "invalid stream structure version";
        case VORBIS_invalid_first_page: return "invalid first page";
        case VORBIS_outofmem: return "out of memory";
        default: return "cannot decode";
    }
}

// Decodes the whole stream into memory. Once the decoder is open, each way out has to close it.
bool DecodeOgg(const std::vector<std::uint8_t>& bytes, AudioClip& clip, std::string& why) {
    // stb_vorbis takes the length as an int, so a larger size would be cut by the cast.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        why = "file is too large";
        return false;
    }
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
    if (!vorbis) {
        why = std::string("Vorbis: ") + VorbisErrorText(code);
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels != 1 && info.channels != 2) {
        stb_vorbis_close(vorbis);
        why = std::to_string(info.channels) + " channels (only mono and stereo are supported)";
        return false;
    }
    std::vector<std::int16_t> samples;
    short block[4096];
    for (;;) {
        // The last argument is the capacity in shorts, not frames, while the result counts frames
        // per channel. A stereo call therefore yields at most 2048 frames, which are 4096 values
        // to append.
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis, info.channels, block, 4096);
        if (frames <= 0) break;
        samples.insert(samples.end(), block, block + static_cast<std::size_t>(frames) * info.channels);
    }
    // Has to be read before the close, which frees the decoder that holds it.
    const int lastError = stb_vorbis_get_error(vorbis);
    stb_vorbis_close(vorbis);
    // An error after some audio was decoded keeps what was read; only a stream that gave nothing
    // fails.
    if (samples.empty()) {
        why = std::string("Vorbis: no audio decoded (") + VorbisErrorText(lastError) + ")";
        return false;
    }
    clip.channels = info.channels;
    clip.sampleRate = static_cast<int>(info.sample_rate);
    clip.samples = std::move(samples);
    return true;
}

}  // namespace

// Every failure leaves through the single exit below, so a decoder only has to set the reason and
// return false.
bool DecodeAudio(const std::string& name, const std::vector<std::uint8_t>& bytes, AudioClip& out, std::string& error) {
    AudioClip clip;
    clip.name = name;
    std::string why;
    bool ok = false;
    if (bytes.empty())
        why = "file is empty";
    else if (HasMagic(bytes, 0, "RIFF") && HasMagic(bytes, 8, "WAVE"))
        ok = DecodeWav(bytes, clip, why);
    else if (HasMagic(bytes, 0, "OggS"))
        ok = DecodeOgg(bytes, clip, why);
    else
        why = "not a WAV or OGG Vorbis file";
    if (!ok) {
        error = name + ": " + why;
        return false;
    }
    out = std::move(clip);
    return true;
}

}  // namespace engine
