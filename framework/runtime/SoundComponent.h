#pragma once
// Sounds by id through the "Sound", "UISound" and "Music" tables, in the groups of those names.
// Playing returns a serial id (none, with nothing played or logged, when the table has no row);
// the clip loads on a later update, and a sound stopped while loading never starts.
#include <map>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "framework/runtime/FrameworkComponent.h"

namespace framework {

class SoundComponent : public FrameworkComponent {
public:
    static constexpr const char* kSoundGroup = "Sound";
    static constexpr const char* kUISoundGroup = "UISound";
    static constexpr const char* kMusicGroup = "Music";

    std::optional<int> PlaySound(int soundId);
    std::optional<int> PlayUISound(int uiSoundId);
    // Music loops and replaces the music that was playing.
    std::optional<int> PlayMusic(int musicId);
    void StopMusic();
    // A clip by asset name in a group (content that has no table row).
    int PlaySoundAsset(const std::string& assetName, const std::string& group, float volume, bool loop, int priority);
    bool StopSound(int serialId);
    void StopAllLoadingSounds();
    void StopAllSounds();
    bool IsLoadingSound(int serialId) const;
    bool IsPlaying(int serialId) const;

    void SetMute(const std::string& group, bool mute);
    bool GetMute(const std::string& group) const;
    void SetVolume(const std::string& group, float volume);
    float GetVolume(const std::string& group) const;
    // Silences a group for a while (a pause menu over the world) without touching the player's
    // mute and volume; what plays goes on, unheard, and is heard again when the hush ends.
    void SetHushed(const std::string& group, bool hushed);

    // Framework update: forgets sounds that have ended.
    void UpdateSounds();

    struct Playing {
        std::string asset;
        std::string group;
        float volume = 1.0f;
        bool loop = false;
        bool loading = true;
        engine::VoiceId voice = 0;
    };
    const std::map<int, Playing>& Sounds() const { return sounds_; }

protected:
    void OnDestroy() override;

private:
    struct Group {
        bool mute = false;
        bool hushed = false;
        float volume = 1.0f;
    };
    float EffectiveVolume(const Playing& p) const;
    void ApplyVolumes(const std::string& group);
    engine::IAudioDevice* Device() const;

    std::map<std::string, Group> groups_;
    std::map<int, Playing> sounds_;
    int nextSerial_ = 1;
    std::optional<int> musicSerial_;
};

}  // namespace framework
