#pragma once
// The sound output the framework's sound component plays through. Volumes are final (group volume
// and mute already applied by the caller).
#include <cstdint>

#include "engine/assets/AudioClip.h"

namespace engine {

using VoiceId = std::uint32_t;  // 0 is never a voice

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Called once per frame with the real time step; ends finished voices.
    virtual void Update(float realDeltaSeconds) = 0;
    // Paused voices keep their place and go on from there when resumed.
    virtual void SetPaused(bool) {}
    // Stops every voice and drops what the device keeps of the engine's clips; called when that
    // engine goes.
    virtual void ReleaseCachedResources() {}
};

}  // namespace engine
