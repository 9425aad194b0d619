/*
 * Plays sounds by table id or by asset name. Each request gets a serial number and an entry in
 * sounds_, which starts as loading and receives a device voice once the clip arrives. Load
 * callbacks find their entry by serial, so removing the entry is all it takes to cancel a pending
 * sound. Volume, mute and hush are kept per group and combined with the sound's own volume
 * whenever a voice starts or a group setting changes.
 */
#include "framework/runtime/SoundComponent.h"

#include "engine/assets/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/datatable/rows/DRMusic.h"
#include "framework/datatable/rows/DRSound.h"
#include "framework/datatable/rows/DRUISound.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/ResourceComponent.h"

namespace framework {

namespace {
// Returns null if the data table component, the table or the row is absent, so callers need a
// single check.
template <class Row>
const Row* FindRow(int id) {
    auto* tables = GameFrameworkEntry::GetComponent<DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<Row>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}
}  // namespace

// Null when there is no current engine or it has no audio device; the callers test for it, which
// lets teardown run without one.
engine::IAudioDevice* SoundComponent::Device() const {
    auto* e = engine::Engine::TryCurrent();
    return e ? e->Audio() : nullptr;
}

// An empty result means the id has no row. A serial only means the request was accepted, since
// loading may still fail later.
std::optional<int> SoundComponent::PlaySound(int soundId) {
    const DRSound* row = FindRow<DRSound>(soundId);
    if (!row) return std::nullopt;
    return PlaySoundAsset(row->assetName, kSoundGroup, row->volume, row->loop, row->priority);
}

std::optional<int> SoundComponent::PlayUISound(int uiSoundId) {
    const DRUISound* row = FindRow<DRUISound>(uiSoundId);
    if (!row) return std::nullopt;
    return PlaySoundAsset(row->assetName, kUISoundGroup, row->volume, false, row->priority);
}

std::optional<int> SoundComponent::PlayMusic(int musicId) {
    const DRMusic* row = FindRow<DRMusic>(musicId);
    if (!row) return std::nullopt;
    // Done only after the row is found, so an unknown id leaves the current music playing.
    StopMusic();
    musicSerial_ = PlaySoundAsset(row->assetName, kMusicGroup, 1.0f, true, 0);
    return musicSerial_;
}

void SoundComponent::StopMusic() {
    // The serial may belong to music that has already ended or failed to load. Serials are not
    // reused, so StopSound then just returns false.
    if (musicSerial_) StopSound(*musicSerial_);
    musicSerial_.reset();
}

int SoundComponent::PlaySoundAsset(const std::string& assetName, const std::string& group, float volume, bool loop,
                                   int priority) {
    const int serial = nextSerial_++;
    // The entry must exist before the load is queued: StopSound can then cancel it, and the
    // success callback has something to find.
    sounds_[serial] = Playing{assetName, group, volume, loop, true, 0};
    auto* resources = GameFrameworkEntry::GetComponent<ResourceComponent>();
    if (!resources) {
        // The caller still gets a serial, but it matches no entry: both state queries report false
        // for it and StopSound returns false.
        sounds_.erase(serial);
        return serial;
    }
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, serial](const std::string&, std::any asset, float, UserData&) {
        auto it = sounds_.find(serial);
        if (it == sounds_.end()) return;  // stopped while loading
        auto* clip = std::any_cast<std::shared_ptr<engine::AudioClip>>(&asset);
        engine::IAudioDevice* device = Device();
        if (!clip || !*clip || !device) {
            sounds_.erase(it);
            return;
        }
        it->second.loading = false;
        // Volume is worked out now rather than at the request, so mute or volume changes made
        // during loading take effect. ApplyVolumes skips loading entries and relies on this.
        it->second.voice = device->Play(**clip, EffectiveVolume(it->second), it->second.loop);
    };
    callbacks.failure = [this, serial](const std::string& name, const std::string& error, UserData&) {
        sounds_.erase(serial);
        engine::Log::Warning("Play sound '" + name + "' failed: " + error);
    };
    resources->LoadAsset(assetName, engine::ContentKind::Sound, priority, std::move(callbacks));
    return serial;
}

bool SoundComponent::StopSound(int serialId) {
    auto it = sounds_.find(serialId);
    if (it == sounds_.end()) return false;
    // A loading entry has no voice yet, only the placeholder 0, which must not reach the device.
    if (!it->second.loading)
        if (auto* device = Device()) device->Stop(it->second.voice);
    sounds_.erase(it);
    return true;
}

void SoundComponent::StopAllLoadingSounds() {
    // The queued resource requests stay in place; their callbacks find no entry and return without
    // playing.
    std::erase_if(sounds_, [](const auto& kv) { return kv.second.loading; });
}

void SoundComponent::StopAllSounds() {
    auto* device = Device();
    for (auto& [serial, p] : sounds_)
        if (!p.loading && device) device->Stop(p.voice);
    sounds_.clear();
    musicSerial_.reset();
}

bool SoundComponent::IsLoadingSound(int serialId) const {
    auto it = sounds_.find(serialId);
    return it != sounds_.end() && it->second.loading;
}

bool SoundComponent::IsPlaying(int serialId) const {
    auto it = sounds_.find(serialId);
    return it != sounds_.end() && !it->second.loading;
}

// A group never configured leaves the sound's own volume unchanged. Otherwise 0.5 in a group at
// 0.5 gives 0.25, and either mute or hush alone gives 0.
float SoundComponent::EffectiveVolume(const Playing& p) const {
    auto it = groups_.find(p.group);
    if (it == groups_.end()) return p.volume;
    return it->second.mute || it->second.hushed ? 0.0f : p.volume * it->second.volume;
}

void SoundComponent::ApplyVolumes(const std::string& group) {
    if (auto* device = Device())
        for (auto& [serial, p] : sounds_)
            if (p.group == group && !p.loading) device->SetVolume(p.voice, EffectiveVolume(p));
}

void SoundComponent::SetMute(const std::string& group, bool mute) {
    // Indexing creates the group on first use, so settings can be made before any of its sounds is
    // played.
    groups_[group].mute = mute;
    ApplyVolumes(group);
}

// Kept apart from mute so that the two do not overwrite each other: lifting the hush on a muted
// group leaves it silent, and GetMute does not report a hush.
void SoundComponent::SetHushed(const std::string& group, bool hushed) {
    groups_[group].hushed = hushed;
    ApplyVolumes(group);
}

bool SoundComponent::GetMute(const std::string& group) const {
    auto it = groups_.find(group);
    return it != groups_.end() && it->second.mute;
}

void SoundComponent::SetVolume(const std::string& group, float volume) {
    // Clamped to 0..1, so 1.5 is stored as 1 and -0.2 as 0.
    groups_[group].volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    ApplyVolumes(group);
}

float SoundComponent::GetVolume(const std::string& group) const {
    auto it = groups_.find(group);
    // The default matches EffectiveVolume, which plays sounds of an unknown group unscaled.
    return it == groups_.end() ? 1.0f : it->second.volume;
}

void SoundComponent::UpdateSounds() {
    auto* device = Device();
    if (!device) return;
    // Drops entries whose voice has finished. Loading entries must be kept, or their clips would
    // arrive to find nothing and never play.
    std::erase_if(sounds_,
                  [device](const auto& kv) { return !kv.second.loading && !device->IsPlaying(kv.second.voice); });
}

void SoundComponent::OnDestroy() {
    // Voices are stopped while sounds_ still holds their handles; afterwards nothing here could
    // reach them on the device.
    StopAllSounds();
    FrameworkComponent::OnDestroy();
}

}  // namespace framework
