// The settings form: mute, volume and language, applied at once and kept in the "Setting." keys.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/SoundComponent.h"
#include "framework/settings/Settings.h"
#include "game/hud/SettingForm.h"
#include "game/hud/VolumeSlider.h"
#include "tests/game/hud/HudWorld.h"

namespace hud_testing {
namespace {

using Kilnvale::GameEntry;
using Kilnvale::SettingForm;

class SettingFormTest : public HudWorld {
protected:
    // Taps the slider's track at `fraction` of its width, through the pointer like a player.
    void Tap(Kilnvale::VolumeSlider& slider, float fraction) {
        auto* track = static_cast<engine::RectTransform*>(slider.transform());
        engine::Vec3 corners[4];
        track->GetWorldCorners(corners);
        const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(*slider.gameObject());
        const engine::Vec2 left = canvas->WorldToScreenPoint(corners[0]);
        const engine::Vec2 right = canvas->WorldToScreenPoint(corners[2]);
        const engine::Vec2 at{left.x + (right.x - left.x) * fraction, (left.y + right.y) * 0.5f};
        world_.PointerDown(at.x, at.y);
        world_.Advance();
        world_.PointerUp(at.x, at.y);
        world_.Advance();
    }
};

TEST_F(SettingFormTest, ChangesAreAppliedAtOnceAndComeBackFromTheSettingsFile) {
    auto* form = Open<SettingForm>(Kilnvale::UIFormId::SettingForm);
    ASSERT_NE(form, nullptr);
    world_.AdvanceSeconds(0.4f);  // past the fade-in

    form->OnMusicMuteClick();
    Tap(*form->soundSlider, 0.25f);
    form->OnEnglishClick();

    EXPECT_TRUE(GameEntry::Sound->GetMute("Music"));
    EXPECT_FALSE(GameEntry::Sound->GetMute("Sound"));
    EXPECT_NEAR(GameEntry::Sound->GetVolume("Sound"), 0.25f, 0.01f);
    EXPECT_EQ(GameEntry::Localization->GetLanguage(), framework::Language::English);
    EXPECT_TRUE(form->musicMuteIcon->activeSelf());
    EXPECT_TRUE(form->englishMark->activeSelf());
    EXPECT_FALSE(form->chineseMark->activeSelf());
    // Visible labels read their text again in the new language.
    auto* title = form->gameObject()->transform()->Find("Panel/Title")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, Localized("SettingForm.Title"));
    EXPECT_EQ(title->text, "Settings");

    form->OnCloseButtonClick();
    world_.AdvanceSeconds(0.5f);
    ASSERT_FALSE(GameEntry::UI->HasUIForm("UI/SettingForm"));

    framework::Settings saved(settingsPath_);
    ASSERT_TRUE(saved.Load());
    EXPECT_TRUE(saved.GetBool("Setting.MusicMuted"));
    EXPECT_FALSE(saved.GetBool("Setting.SoundMuted"));
    EXPECT_NEAR(saved.GetFloat("Setting.SoundVolume"), 0.25f, 0.01f);
    EXPECT_EQ(saved.GetString("Setting.Language"), "English");

    // The form shows what is stored, even when the sound component was changed elsewhere.
    GameEntry::Sound->SetMute("Music", false);
    form = Open<SettingForm>(Kilnvale::UIFormId::SettingForm);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsMuted(0));
    EXPECT_TRUE(form->musicMuteIcon->activeSelf());
    EXPECT_NEAR(form->soundSlider->value, 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(form->musicSlider->value, 1.0f);
    EXPECT_TRUE(form->englishMark->activeSelf());
}

}  // namespace
}  // namespace hud_testing
