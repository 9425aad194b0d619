#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace backends {

// Headless audio: plays nothing, but keeps time so voices end when their clip would (no time
// passes while paused), and records every play for tests.
class NullAudio : public engine::IAudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        float remaining = 0.0f;
    };

    engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    bool IsPlaying(engine::VoiceId voice) const override;
    void Update(float realDeltaSeconds) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    void ReleaseCachedResources() override { voices_.clear(); }
    bool Paused() const { return paused_; }

    const std::vector<std::string>& PlayedClips() const { return played_; }
    const std::map<engine::VoiceId, Voice>& Voices() const { return voices_; }

private:
    engine::VoiceId next_ = 1;
    std::map<engine::VoiceId, Voice> voices_;
    std::vector<std::string> played_;
    bool paused_ = false;
};

}  // namespace backends
