#pragma once
// Sound through OpenAL: one buffer per clip (kept while the clip lives), a fixed pool of sources.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace backends {

class OpenAlAudio : public engine::IAudioDevice {
public:
    // nullptr with the reason when no output device opens; the caller then plays through NullAudio.
    static std::unique_ptr<OpenAlAudio> Open(std::string& error, int maxVoices = 32);
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    // 0 when the clip has no samples or an unsupported layout.
    engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    bool IsPlaying(engine::VoiceId voice) const override;
    void Update(float realDeltaSeconds) override;
    void SetPaused(bool paused) override;
    void ReleaseCachedResources() override;
    bool Paused() const { return paused_; }

    const std::string& DeviceName() const { return deviceName_; }
    std::size_t ActiveVoices() const { return voices_.size(); }
    std::size_t CachedBuffers() const { return buffers_.size(); }

private:
    struct Buffer {
        unsigned id = 0;
        const void* samples = nullptr;  // with the rest, tells a changed or replaced clip
        std::size_t count = 0;
        int channels = 0, sampleRate = 0;
    };
    struct Voice {
        unsigned source = 0;
        unsigned buffer = 0;
        bool loop = false;
        std::uint64_t order = 0;  // older voices are stolen first
    };
    OpenAlAudio(void* device, void* context, std::string deviceName, int maxVoices);
    unsigned BufferFor(const engine::AudioClip& clip);
    unsigned TakeSource();
    void Release(engine::VoiceId id);

    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    std::string deviceName_;
    int maxVoices_;
    std::vector<unsigned> sources_;  // every source created
    std::vector<unsigned> freeSources_;
    std::unordered_map<const engine::AudioClip*, Buffer> buffers_;
    std::unordered_map<engine::VoiceId, Voice> voices_;
    engine::VoiceId nextVoice_ = 1;
    std::uint64_t playCount_ = 0;
    bool paused_ = false;
};

}  // namespace backends
