#pragma once
// The settings form (form 101): mute and volume for music, sounds and UI sounds, and the language
// (Chinese or English). Every change is applied at once through the sound component or the
// localization and kept in the "Setting." keys; a language change re-reads the visible labels.
#include <array>
#include <string>

#include "framework/localization/Language.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

class VolumeSlider;

class SettingForm : public framework::UIFormLogic {
public:
    // Shown while the group is muted.
    engine::Ref<engine::GameObject> musicMuteIcon;
    engine::Ref<engine::GameObject> soundMuteIcon;
    engine::Ref<engine::GameObject> uiSoundMuteIcon;
    engine::Ref<VolumeSlider> musicSlider;
    engine::Ref<VolumeSlider> soundSlider;
    engine::Ref<VolumeSlider> uiSoundSlider;
    // Shown on the chosen language's button.
    engine::Ref<engine::GameObject> chineseMark;
    engine::Ref<engine::GameObject> englishMark;

    void OnInit(framework::UserData& userData) override;
    void OnOpen(framework::UserData& userData) override;
    void OnClose(bool isShutdown, framework::UserData& userData) override;

    void OnMusicMuteClick() { ToggleMute(0); }
    void OnSoundMuteClick() { ToggleMute(1); }
    void OnUISoundMuteClick() { ToggleMute(2); }
    void OnChineseClick() { ChooseLanguage(framework::Language::ChineseSimplified); }
    void OnEnglishClick() { ChooseLanguage(framework::Language::English); }
    void OnCloseButtonClick() { Close(); }

    // The sound groups in the order of the three rows: "Music", "Sound", "UISound".
    static const std::array<const char*, 3>& Groups();
    void SetVolume(int row, float volume);
    bool IsMuted(int row) const { return muted_[static_cast<std::size_t>(row)]; }
    float Volume(int row) const { return volume_[static_cast<std::size_t>(row)]; }

    template <class B>
    static void Describe(B& t) {
        t.Field("musicMuteIcon", &SettingForm::musicMuteIcon).Field("soundMuteIcon", &SettingForm::soundMuteIcon);
        t.Field("uiSoundMuteIcon", &SettingForm::uiSoundMuteIcon).Field("musicSlider", &SettingForm::musicSlider);
        t.Field("soundSlider", &SettingForm::soundSlider).Field("uiSoundSlider", &SettingForm::uiSoundSlider);
        t.Field("chineseMark", &SettingForm::chineseMark).Field("englishMark", &SettingForm::englishMark);
        t.Method("OnMusicMuteClick", &SettingForm::OnMusicMuteClick);
        t.Method("OnSoundMuteClick", &SettingForm::OnSoundMuteClick);
        t.Method("OnUISoundMuteClick", &SettingForm::OnUISoundMuteClick);
        t.Method("OnChineseClick", &SettingForm::OnChineseClick);
        t.Method("OnEnglishClick", &SettingForm::OnEnglishClick);
        t.Method("OnCloseButtonClick", &SettingForm::OnCloseButtonClick);
    }

private:
    void ToggleMute(int row);
    void ChooseLanguage(framework::Language language);
    void ShowRow(int row);
    void ShowLanguage();
    VolumeSlider* Slider(int row) const;
    engine::GameObject* MuteIcon(int row) const;

    std::array<bool, 3> muted_{};
    std::array<float, 3> volume_{1.0f, 1.0f, 1.0f};
};

}  // namespace Kilnvale
