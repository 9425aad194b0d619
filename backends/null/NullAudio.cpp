/*
 * Keeps a table of voices that count down in Update and vanish when their time is up, so IsPlaying
 * answers as if the clips were heard. Each Play also logs the clip's name, and that log survives
 * stopping or releasing voices.
 */
#include "backends/null/NullAudio.h"

namespace backends {

engine::VoiceId NullAudio::Play(const engine::AudioClip& clip, float volume, bool loop) {
    const engine::VoiceId id = next_++;
    voices_[id] = Voice{clip.name, volume, loop, clip.LengthSeconds()};
    played_.push_back(clip.name);
    return id;
}

void NullAudio::Stop(engine::VoiceId voice) { voices_.erase(voice); }

void NullAudio::SetVolume(engine::VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

bool NullAudio::IsPlaying(engine::VoiceId voice) const { return voices_.count(voice) != 0; }

void NullAudio::Update(float realDeltaSeconds) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        auto& v = it->second;
        // A loop never counts down; it lasts until Stop or ReleaseCachedResources.
        if (!v.loop) v.remaining -= realDeltaSeconds;
        if (!v.loop && v.remaining <= 0.0f)
            it = voices_.erase(it);
        else
            ++it;
    }
}

}  // namespace backends
