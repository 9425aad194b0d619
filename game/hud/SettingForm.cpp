/*
 * Keeps three rows of mute and volume, indexed 0 to 2 alike in the groups, icons, sliders and
 * cached arrays. Opening fills the cache from the settings, or else from the sound component, and
 * draws the rows. A click or a drag then changes the cache, passes the new value to both
 * components and redraws its row. The settings are saved on closing. Each of these components may
 * be absent, and then its step is skipped.
 */
#include "game/hud/SettingForm.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/runtime/DataComponents.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/VolumeSlider.h"

namespace Kilnvale {

namespace {
// The pattern is known only at run time, so fmt::runtime is needed to get past the compile-time
// format check.
std::string Key(const char* pattern, const char* group) { return fmt::format(fmt::runtime(pattern), group); }
}  // namespace

const std::array<const char*, 3>& SettingForm::Groups() {
    static const std::array<const char*, 3> groups{framework::SoundComponent::kMusicGroup,
                                                   framework::SoundComponent::kSoundGroup,
                                                   framework::SoundComponent::kUISoundGroup};
    return groups;
}

// row must be 0 to 2, since it indexes the array directly; the result may be null, so callers test
// it.
VolumeSlider* SettingForm::Slider(int row) const {
    const engine::Ref<VolumeSlider>* sliders[] = {&musicSlider, &soundSlider, &uiSoundSlider};
    return sliders[row]->Get();
}

engine::GameObject* SettingForm::MuteIcon(int row) const {
    const engine::Ref<engine::GameObject>* icons[] = {&musicMuteIcon, &soundMuteIcon, &uiSoundMuteIcon};
    return icons[row]->Get();
}

void SettingForm::OnInit(framework::UserData& userData) {
    framework::UIFormLogic::OnInit(userData);
    // The handler captures the row by value, so each slider reports its own index.
    for (int row = 0; row < 3; ++row)
        if (VolumeSlider* slider = Slider(row)) slider->onValueChanged = [this, row](float v) { SetVolume(row, v); };
}

void SettingForm::OnOpen(framework::UserData& userData) {
    framework::UIFormLogic::OnOpen(userData);
    // The stored choice wins; without one, what the sound component plays with now.
    for (int row = 0; row < 3; ++row) {
        const char* group = Groups()[static_cast<std::size_t>(row)];
        // These two values are the fallbacks: with the group muted at volume 0.4 and nothing
        // stored, the row opens muted at 0.4.
        const bool soundMuted = GameEntry::Sound && GameEntry::Sound->GetMute(group);
        const float soundVolume = GameEntry::Sound ? GameEntry::Sound->GetVolume(group) : 1.0f;
        muted_[static_cast<std::size_t>(row)] =
            GameEntry::Setting ? GameEntry::Setting->GetBool(Key(Constant::Setting::SoundGroupMuted, group), soundMuted)
                               : soundMuted;
        volume_[static_cast<std::size_t>(row)] =
            GameEntry::Setting
                ? GameEntry::Setting->GetFloat(Key(Constant::Setting::SoundGroupVolume, group), soundVolume)
                : soundVolume;
        ShowRow(row);
    }
    ShowLanguage();
}

void SettingForm::OnClose(bool isShutdown, framework::UserData& userData) {
    if (GameEntry::Setting) GameEntry::Setting->Save();
    framework::UIFormLogic::OnClose(isShutdown, userData);
}

void SettingForm::ToggleMute(int row) {
    const auto i = static_cast<std::size_t>(row);
    muted_[i] = !muted_[i];
    const char* group = Groups()[i];
    if (GameEntry::Sound) GameEntry::Sound->SetMute(group, muted_[i]);
    if (GameEntry::Setting) GameEntry::Setting->SetBool(Key(Constant::Setting::SoundGroupMuted, group), muted_[i]);
    ShowRow(row);
}

void SettingForm::SetVolume(int row, float volume) {
    const auto i = static_cast<std::size_t>(row);
    // 1.2 becomes 1.0 and -0.1 becomes 0.0 before the value is cached, played or stored.
    volume_[i] = std::clamp(volume, 0.0f, 1.0f);
    const char* group = Groups()[i];
    if (GameEntry::Sound) GameEntry::Sound->SetVolume(group, volume_[i]);
    if (GameEntry::Setting) GameEntry::Setting->SetFloat(Key(Constant::Setting::SoundGroupVolume, group), volume_[i]);
    // The redraw sets the slider from code, which does not call onValueChanged, so this does not
    // come back into SetVolume.
    ShowRow(row);
}

void SettingForm::ChooseLanguage(framework::Language language) {
    if (GameEntry::Localization) GameEntry::Localization->SetLanguage(language);
    if (GameEntry::Setting)
        GameEntry::Setting->SetString(Constant::Setting::Language, framework::LanguageName(language));
    // The labels are read again in the current language, so the new one must already be set.
    LocalizedText::RefreshAll();
    ShowLanguage();
}

void SettingForm::ShowRow(int row) {
    const auto i = static_cast<std::size_t>(row);
    if (engine::GameObject* icon = MuteIcon(row)) icon->SetActive(muted_[i]);
    if (VolumeSlider* slider = Slider(row)) slider->SetValue(volume_[i]);
}

void SettingForm::ShowLanguage() {
    const framework::Language language =
        GameEntry::Localization ? GameEntry::Localization->GetLanguage() : framework::Language::ChineseSimplified;
    // With a third language in force neither mark shows.
    if (chineseMark) chineseMark->SetActive(language == framework::Language::ChineseSimplified);
    if (englishMark) englishMark->SetActive(language == framework::Language::English);
}

}  // namespace Kilnvale
