#pragma once
// Sound file decoding: WAV (PCM 8/16-bit) and OGG Vorbis, mono or stereo, into 16-bit clips.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"

namespace engine {

// The format is told by the file's magic bytes, not its name. On failure `out` is left untouched and
// `error` names the file and the reason.
bool DecodeAudio(const std::string& name, const std::vector<std::uint8_t>& bytes, AudioClip& out, std::string& error);

}  // namespace engine
