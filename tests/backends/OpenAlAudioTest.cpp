/*
 * Plays short generated tones through an OpenAlAudio opened with three sources and checks which
 * voices live, end or are refused. The fixture opens the device anew before each test, so no voice
 * or cached buffer carries over. Play hands out a voice id, with 0 for no voice, and the tests
 * follow that id through Update, IsPlaying and Stop. Playback runs in real time, so tests that
 * wait for an end or a loop must really sleep.
 */
#include "backends/openal/OpenAlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace backends {
namespace {

// OpenAL's null driver plays in real time without a sound card, so voices start and end as on a
// real device. The variable must be set before OpenAL first opens a device in this process.
class OpenAlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a value already in the environment, so a run can choose
        // another driver from outside.
        setenv("ALSOFT_DRIVERS", "null", 0);
        std::string error;
        audio_ = OpenAlAudio::Open(error, 3);
        // Skipping here also skips the test body, which is why the tests use audio_ without a null
        // check.
        if (!audio_) GTEST_SKIP() << "no OpenAL device, not even the null one: " << error;
    }
    static engine::AudioClip Tone(float seconds, int channels = 1) {
        engine::AudioClip clip;
        clip.name = "tone";
        clip.channels = channels;
        clip.sampleRate = 22050;
        clip.samples.resize(static_cast<std::size_t>(seconds * 22050.0f) * static_cast<std::size_t>(channels));
        // The index counts interleaved samples, not frames. Mono advances 0.12 rad per frame,
        // about 421 Hz; stereo advances 0.24, about 842 Hz, with its two channels 0.12 rad apart.
        for (std::size_t i = 0; i < clip.samples.size(); ++i)
            clip.samples[i] = static_cast<std::int16_t>(6000.0 * std::sin(static_cast<double>(i) * 0.12));
        return clip;
    }
    // Updates until the voice ends or two seconds pass.
    bool EndsWithin2s(engine::VoiceId voice) {
        for (int i = 0; i < 200; ++i) {
            audio_->Update(0.01f);
            if (!audio_->IsPlaying(voice)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::unique_ptr<OpenAlAudio> audio_;
};

TEST_F(OpenAlAudioTest, AOneShotEndsByItselfAndGivesItsSourceBack) {
    const auto clip = Tone(0.05f);
    const engine::VoiceId voice = audio_->Play(clip, 0.5f, false);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(audio_->IsPlaying(voice));
    EXPECT_TRUE(EndsWithin2s(voice));
    EXPECT_EQ(audio_->ActiveVoices(), 0u);
    // Playing the same clip again reuses its buffer.
    const engine::VoiceId again = audio_->Play(clip, 1.0f, false);
    EXPECT_NE(again, voice);
    EXPECT_EQ(audio_->CachedBuffers(), 1u);
}

TEST_F(OpenAlAudioTest, ALoopPlaysOnUntilStopped) {
    const auto clip = Tone(0.02f, 2);
    const engine::VoiceId voice = audio_->Play(clip, 0.3f, true);
    ASSERT_NE(voice, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    audio_->Update(0.12f);
    EXPECT_TRUE(audio_->IsPlaying(voice)) << "six times its length later";
    audio_->SetVolume(voice, 0.1f);
    audio_->Stop(voice);
    EXPECT_FALSE(audio_->IsPlaying(voice));
    audio_->Stop(voice);  // twice is harmless
}

TEST_F(OpenAlAudioTest, WhenEverySourceIsBusyTheOldestOneShotGivesWay) {
    const auto longClip = Tone(2.0f);
    // The loop starts first and is therefore the oldest voice of all, so taking simply the oldest
    // voice would fail this test. The two-second clip keeps any voice from ending by itself
    // meanwhile.
    const engine::VoiceId music = audio_->Play(longClip, 1.0f, true);
    const engine::VoiceId first = audio_->Play(longClip, 1.0f, false);
    const engine::VoiceId second = audio_->Play(longClip, 1.0f, false);
    const engine::VoiceId third = audio_->Play(longClip, 1.0f, false);  // the pool holds three
    EXPECT_TRUE(audio_->IsPlaying(music)) << "the loop is kept";
    EXPECT_FALSE(audio_->IsPlaying(first)) << "the oldest one-shot was stolen";
    EXPECT_TRUE(audio_->IsPlaying(second));
    EXPECT_TRUE(audio_->IsPlaying(third));
    EXPECT_EQ(audio_->ActiveVoices(), 3u);
}

TEST_F(OpenAlAudioTest, ClipsThatCannotPlayGiveNoVoice) {
    engine::AudioClip empty;
    EXPECT_EQ(audio_->Play(empty, 1.0f, false), 0u);
    auto surround = Tone(0.1f);
    // The samples stay in place, so the channel count alone makes this clip unplayable.
    surround.channels = 6;
    EXPECT_EQ(audio_->Play(surround, 1.0f, false), 0u);
    EXPECT_FALSE(audio_->IsPlaying(0));
}

TEST_F(OpenAlAudioTest, AClipGivenNewSamplesIsUploadedAgain) {
    auto clip = Tone(1.0f);
    const engine::VoiceId before = audio_->Play(clip, 1.0f, false);
    // The clip object and its name stay the same while its samples shrink from 22050 to 11025, so
    // a cache that looked only at the object's identity would play the old sound.
    clip.samples = Tone(0.5f).samples;  // new data at the same clip
    const engine::VoiceId after = audio_->Play(clip, 1.0f, false);
    EXPECT_FALSE(audio_->IsPlaying(before)) << "the voice on the replaced data ends";
    EXPECT_TRUE(audio_->IsPlaying(after));
    EXPECT_EQ(audio_->CachedBuffers(), 1u);
}

}  // namespace
}  // namespace backends
