// The about screen's scroll and music.
#include <gtest/gtest.h>

#include "framework/runtime/SoundComponent.h"
#include "game/hud/AboutForm.h"
#include "tests/game/hud/HudWorld.h"

namespace hud_testing {
namespace {

// The group is compared as well as the asset, so the same asset played as an ordinary sound would
// not count as music.
bool MusicPlaying(const std::string& asset) {
    for (const auto& [serial, sound] : Kilnvale::GameEntry::Sound->Sounds())
        if (sound.group == framework::SoundComponent::kMusicGroup && sound.asset == asset) return true;
    return false;
}

using AboutFormTest = HudWorld;

TEST_F(AboutFormTest, CreditsStartBelowTheScreenAndWrapInTheFirstUpdatePastTheTop) {
    // Set before the form opens, because the start position is derived from the screen size.
    world_.Engine().SetScreenSize(540, 960);
    auto* about = Open<Kilnvale::AboutForm>(Kilnvale::UIFormId::AboutForm);
    ASSERT_NE(about, nullptr);
    // Half the canvas height: -0.5 x 1080 x 960 / 540.
    EXPECT_FLOAT_EQ(about->InitPosition(), -960.0f);
    engine::RectTransform* credits = about->m_Transform.Get();
    EXPECT_GT(credits->localPosition().y, about->InitPosition()) << "it scrolls up from the start";

    // The start position is negative, so subtracting it adds: the limit is the height of the
    // credits plus 960.
    const float limit = credits->rect().height - about->InitPosition();
    // At 2 units a second, an update of 0.5 s moves the credits by 1. The first lands exactly on
    // the limit and stays; the second would pass it and goes back to -960 within the same update.
    about->m_ScrollSpeed = 2.0f;
    credits->SetLocalPosition({0.0f, limit - 1.0f, 0.0f});
    about->OnUpdate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(credits->localPosition().y, limit) << "reaching the limit is not past it";
    about->OnUpdate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(credits->localPosition().y, about->InitPosition());
}

TEST_F(AboutFormTest, PlaysItsOwnMusicAndTheMenuMusicWhenClosed) {
    auto* about = Open<Kilnvale::AboutForm>(Kilnvale::UIFormId::AboutForm);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(MusicPlaying("music_about"));
    // No frame is advanced before the checks, so the change of music has to happen inside Close
    // itself.
    about->Close(true);
    EXPECT_TRUE(MusicPlaying("music_menu"));
    EXPECT_FALSE(MusicPlaying("music_about"));
}

}  // namespace
}  // namespace hud_testing
