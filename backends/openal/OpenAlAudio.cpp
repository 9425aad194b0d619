/*
 * Plays clips through OpenAL on at most maxVoices_ sources, created when first needed and then
 * reused. Play finds or uploads the clip's buffer, takes a source and records both as a voice;
 * Release undoes this by detaching the buffer and putting the source back in freeSources_. Update
 * releases voices that ran out by themselves. Buffers are deleted only once no source holds them,
 * since OpenAL refuses to delete an attached one.
 */
#include "backends/openal/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace backends {
namespace {

ALCdevice* Device(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Context(void* p) { return static_cast<ALCcontext*>(p); }

}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::Open(std::string& error, int maxVoices) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // The context belongs to the device, so it goes first; alcCloseDevice fails while one
        // exists.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the audio device opened but no OpenAL context could be made";
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    // A limit below 1 is raised to 1, so there is room for at least one source.
    return std::unique_ptr<OpenAlAudio>(
        new OpenAlAudio(device, context, name ? name : "default", std::max(1, maxVoices)));
}

OpenAlAudio::OpenAlAudio(void* device, void* context, std::string deviceName, int maxVoices)
    : device_(device), context_(context), deviceName_(std::move(deviceName)), maxVoices_(maxVoices) {}

OpenAlAudio::~OpenAlAudio() {
    // al calls act on the current context, so ours is made current first. Then the order is fixed:
    // sources let go of their buffers, both are deleted, the context is released and destroyed,
    // and the device closes last.
    alcMakeContextCurrent(Context(context_));
    for (unsigned source : sources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(context_));
    alcCloseDevice(Device(device_));
}

// Looks the clip up by address and reuses its buffer only when sample pointer, count, channels and
// rate all still match. A new clip gets an entry with id 0, which fails the match and goes on to
// the upload. Returns 0 when that upload fails.
unsigned OpenAlAudio::BufferFor(const engine::AudioClip& clip) {
    Buffer& buffer = buffers_[&clip];
    const bool same = buffer.id && buffer.samples == clip.samples.data() && buffer.count == clip.samples.size() &&
                      buffer.channels == clip.channels && buffer.sampleRate == clip.sampleRate;
    if (same) return buffer.id;
    if (buffer.id) {
        // The clip changed (or another one lives at its address): voices on the old data end here.
        std::vector<engine::VoiceId> stale;
        // Ids are collected first because Release erases from voices_, which would break this
        // loop.
        for (const auto& [id, voice] : voices_)
            if (voice.buffer == buffer.id) stale.push_back(id);
        for (engine::VoiceId id : stale) Release(id);
        alDeleteBuffers(1, &buffer.id);
        buffer.id = 0;
    }
    alGenBuffers(1, &buffer.id);
    const ALenum format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer.id, format, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer.id);
        // Without this an entry with a deleted buffer id would remain. Once it is erased, the next
        // Play of the clip tries the upload again.
        buffers_.erase(&clip);
        engine::Log::Warning("Audio: cannot load clip '" + clip.name + "'");
        return 0;
    }
    buffer.samples = clip.samples.data();
    buffer.count = clip.samples.size();
    buffer.channels = clip.channels;
    buffer.sampleRate = clip.sampleRate;
    return buffer.id;
}

// Adds one source at a time up to maxVoices_, and takes one from a running voice when none is
// free. The caller owns the returned source until a voice records it.
unsigned OpenAlAudio::TakeSource() {
    if (freeSources_.empty() && static_cast<int>(sources_.size()) < maxVoices_) {
        ALuint source = 0;
        // Clears any earlier error, so the check below judges alGenSources alone.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
            sources_.push_back(source);
            freeSources_.push_back(source);
        }
    }
    if (freeSources_.empty()) {
        // Every source is busy: the oldest one-shot gives way, else the oldest loop.
        auto oldest = voices_.end();
        // A one-shot beats a loop, and among equals the lower order wins. With loop 1, one-shot 2
        // and one-shot 3 playing, one-shot 2 is taken, in whatever order the map yields them.
        for (auto it = voices_.begin(); it != voices_.end(); ++it) {
            if (oldest == voices_.end() || (oldest->second.loop && !it->second.loop) ||
                (oldest->second.loop == it->second.loop && it->second.order < oldest->second.order))
                oldest = it;
        }
        // No free source and no voice to take one from: not even the first source could be
        // created.
        if (oldest == voices_.end()) return 0;
        Release(oldest->first);
    }
    const unsigned source = freeSources_.back();
    freeSources_.pop_back();
    return source;
}

// Unknown ids are ignored, so stopping a voice that has already ended or lost its source does
// nothing.
void OpenAlAudio::Release(engine::VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    alSourceStop(it->second.source);
    alSourcei(it->second.source, AL_BUFFER, 0);
    freeSources_.push_back(it->second.source);
    voices_.erase(it);
}

engine::VoiceId OpenAlAudio::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (clip.samples.empty() || (clip.channels != 1 && clip.channels != 2) || clip.sampleRate <= 0) return 0;
    alcMakeContextCurrent(Context(context_));
    // The buffer comes before the source, so a clip that cannot be loaded neither uses up a source
    // nor cuts off another voice.
    const unsigned buffer = BufferFor(clip);
    if (!buffer) return 0;
    const unsigned source = TakeSource();
    if (!source) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, std::max(volume, 0.0f));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // A sound asked for while paused waits with the others.
    if (!paused_) alSourcePlay(source);
    const engine::VoiceId id = nextVoice_++;
    // 0 is the failure result of Play, so the counter skips it when it wraps.
    if (nextVoice_ == 0) nextVoice_ = 1;
    voices_[id] = Voice{source, buffer, loop, ++playCount_};
    return id;
}

void OpenAlAudio::Stop(engine::VoiceId voice) { Release(voice); }

void OpenAlAudio::SetVolume(engine::VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) alSourcef(it->second.source, AL_GAIN, std::max(volume, 0.0f));
}

bool OpenAlAudio::IsPlaying(engine::VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    ALint state = AL_STOPPED;
    // A voice that has run out answers false at once, though it stays in voices_ until Update
    // releases it.
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED || state == AL_INITIAL;
}

void OpenAlAudio::Update(float) {
    // A paused source is neither playing nor stopped; nothing finishes while paused.
    if (paused_) return;
    std::vector<engine::VoiceId> finished;
    for (const auto& [id, voice] : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // A looping source does not reach AL_STOPPED by itself, so loops stay until they are
        // stopped or give way.
        if (state == AL_STOPPED) finished.push_back(id);
    }
    for (engine::VoiceId id : finished) Release(id);
}

void OpenAlAudio::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    alcMakeContextCurrent(Context(context_));
    for (const auto& [id, voice] : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // A source that had already finished is left stopped, and Update releases it after the
        // resume.
        if (paused && state == AL_PLAYING) alSourcePause(voice.source);
        if (!paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(voice.source);
    }
}

// Releases the voices first so that no source holds a buffer when the buffers go. The device,
// context and sources stay, and the next Play uploads its clip again.
void OpenAlAudio::ReleaseCachedResources() {
    alcMakeContextCurrent(Context(context_));
    std::vector<engine::VoiceId> all;
    for (const auto& [id, voice] : voices_) all.push_back(id);
    for (engine::VoiceId id : all) Release(id);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    buffers_.clear();
}

}  // namespace backends
