// The pause menu on Escape or the back gesture: game time stands still behind it, the world takes
// no touches, and it leads back to the game, to the menu, or out where the platform allows.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "framework/runtime/SoundComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/finishing/CustomScaleButton.h"
#include "game/finishing/FiringForm.h"
#include "game/finishing/StepFiring.h"
#include "game/flow/ApplicationRestart.h"
#include "game/flow/GameEntry.h"
#include "game/flow/GamePause.h"
#include "game/flow/StepManager.h"
#include "game/hud/PauseForm.h"
#include "game/shaping/Clod.h"
#include "game/shaping/ClodTool.h"
#include "tests/game/support/GameWorld.h"

namespace Kilnvale {
namespace {

using testing_support::GameWorld;

constexpr const char* kLoop = "wheel_hum";

// Null while the menu is not open. The UI component must already exist, so this is called only
// once a game is running.
PauseForm* OpenPauseForm() { return dynamic_cast<PauseForm*>(GameEntry::UI->GetUIForm("UI/PauseForm")); }

class PauseMenuTest : public ::testing::Test {
protected:
    GameWorld game;

    // Serves for pausing and for resuming. After a resume the wait ends at once, because the game
    // is no longer paused. The key's release is fed but takes effect only with the next frame that
    // is advanced.
    void PressEscape() {
        game.Engine().Feed().Key(engine::Keys::Escape, true);
        game.Advance();
        game.Engine().Feed().Key(engine::Keys::Escape, false);
        AwaitMenu();
    }
    // Game time stands still while paused, so this counts frames.
    void AwaitMenu() {
        // Ten frames at most, and it gives up without a failure, so a caller that needs the form
        // has to check for it.
        for (int frame = 0; frame < 10 && GamePause::IsPaused() && !OpenPauseForm(); ++frame) game.Advance();
    }
};

TEST_F(PauseMenuTest, APausedFiringWaitsTenSecondsAndIsStillGoodAfterwards) {
    ASSERT_TRUE(game.StartGame());
    // The first three steps finish on their percent alone; the last two, i = 3 and 4, need the
    // done flag.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.FinishStep(100, i >= 3)) << "step " << i;
    ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::UI->GetUIForm("UI/FiringForm") != nullptr; }, 8.0f));
    auto* kiln = dynamic_cast<FiringForm*>(GameEntry::UI->GetUIForm("UI/FiringForm"));
    ASSERT_TRUE(game.AdvanceUntil([] { return StepFiring::GetInstance() != nullptr; }, 3.0f));
    kiln->StartFiring();
    CustomScaleButton* ring = kiln->scaleBtn.Get();
    // The pause must fall while the ring is shrinking, otherwise an unchanged scale would prove
    // nothing.
    ASSERT_TRUE(game.AdvanceUntil([&] { return ring->running; }, 10.0f)) << "the ring never started";
    // The scale of the hit ring stands for the time left, so an equal value before and after means
    // that the firing did not advance.
    auto shown = [&] { return ring->hit->transform()->localScale().x; };

    game.Engine().Feed().Back();  // the back gesture pauses as Escape does
    game.Advance();
    ASSERT_TRUE(GamePause::IsPaused());
    AwaitMenu();
    ASSERT_NE(OpenPauseForm(), nullptr);
    const float scale = shown();
    game.Advance(600);  // ten seconds of frames
    EXPECT_FLOAT_EQ(shown(), scale) << "the ring kept shrinking behind the pause menu";
    EXPECT_TRUE(ring->running);

    OpenPauseForm()->OnResumeButtonClick();
    game.Advance();
    EXPECT_FALSE(GamePause::IsPaused());
    engine::PointerEventData tap;
    // The tap comes right after the resume, with the ring as large as it was at the pause. Had the
    // paused time been counted, the ring would have run out and the piece would be FeiPin.
    ring->OnPointerDown(tap);
    EXPECT_NE(GameEntry::Step->levelResultConfig->result, TeapotResult::FeiPin)
        << "a quick tap after the pause spoiled the piece";
}

TEST_F(PauseMenuTest, TheWorldBehindThePauseTakesNoTouch) {
    ASSERT_TRUE(game.StartGame());
    auto* tool = GameEntry::Step->CurrentStepRoot()->gameObject()->GetComponentInChildren<ClodTool>();
    // The tool has to be enabled before the pause, or the ignored touch could be put down to the
    // operation delay.
    ASSERT_TRUE(game.AdvanceUntil([&] { return tool->IsEnabled(); }, 5.0f));
    PressEscape();
    ASSERT_TRUE(GamePause::IsPaused());
    // The camera turns a point on the clay into screen pixels, so the press would truly hit it if
    // the pause let it through.
    const engine::Vec3 lump = engine::Camera::main()->WorldToScreenPoint({0.0f, 0.06f, 0.1f});
    game.World().PointerDown(lump.x, lump.y);
    game.Advance(120);
    EXPECT_FALSE(tool->IsPressed()) << "the press under the menu took the touch";
    // Lifted while still paused, so that no held press is carried into the resumed game and shapes
    // the clay. The percent of 0 at the end confirms it.
    game.World().PointerUp(lump.x, lump.y);
    game.Advance();
    PressEscape();  // Escape again resumes
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_EQ(game.Engine().GetTime().timeScale, 1.0f);
    auto* clod = GameEntry::Step->CurrentStepRoot()->Find("Objects/clod")->GetComponent<Clod>();
    EXPECT_EQ(clod->percent, 0);
}

TEST_F(PauseMenuTest, TheWorldFallsSilentBehindThePauseWhileTheMenuStillClicks) {
    ASSERT_TRUE(game.StartGame());
    framework::SoundComponent* sound = GameEntry::Sound;
    const int hum = sound->PlaySoundAsset(kLoop, framework::SoundComponent::kSoundGroup, 0.8f, true, 0);
    // A voice is assigned only when the sound has loaded, and the lookup below throws if its entry
    // is missing.
    ASSERT_TRUE(game.AdvanceUntil([&] { return !sound->IsLoadingSound(hum); }, 2.0f));
    // Reads what is really heard: the serial leads to the sound, the sound to its voice, and the
    // voice holds the volume in force.
    auto volume = [&](int serial) { return game.World().Audio().Voices().at(sound->Sounds().at(serial).voice).volume; };
    ASSERT_FLOAT_EQ(volume(hum), 0.8f);

    PressEscape();
    ASSERT_TRUE(GamePause::IsPaused());
    EXPECT_FLOAT_EQ(volume(hum), 0.0f) << "the loop went on being heard behind the pause menu";
    // The same asset as the loop but in the UI group, so the group alone explains why one is
    // silent and the other heard.
    const int click = sound->PlaySoundAsset(kLoop, framework::SoundComponent::kUISoundGroup, 1.0f, false, 0);
    ASSERT_TRUE(game.AdvanceUntil([&] { return !sound->IsLoadingSound(click); }, 2.0f));
    EXPECT_FLOAT_EQ(volume(click), 1.0f) << "the menu's own sounds are heard";

    PressEscape();
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_FLOAT_EQ(volume(hum), 0.8f) << "the loop comes back where it was";
    // The pause silences the group by another way than its mute flag; a resume that cleared the
    // flag would override the player's own choice.
    EXPECT_FALSE(sound->GetMute(framework::SoundComponent::kSoundGroup)) << "the player's own mute is untouched";
}

TEST_F(PauseMenuTest, BackToTheMenuAsksForARestartAndAHeadlessGameOffersNoQuit) {
    ASSERT_TRUE(game.StartGame());
    ASSERT_TRUE(game.FinishStep(100, false));
    PressEscape();
    ASSERT_NE(OpenPauseForm(), nullptr);
    EXPECT_FALSE(OpenPauseForm()->quitButton->activeSelf()) << "a program that cannot quit offers no quit";
    OpenPauseForm()->OnMenuButtonClick();
    game.Advance();
    EXPECT_TRUE(ApplicationRestart::Requested()) << "back to the menu goes the way the continue button does";
    // Leaving through the menu button must undo the pause as well as ask for the restart: the time
    // scale and the input block belong to the engine, not to the form that closes.
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_EQ(game.Engine().GetTime().timeScale, 1.0f) << "the fresh start would stand still";
    EXPECT_FALSE(game.Engine().WorldInputBlocked());
}

}  // namespace
}  // namespace Kilnvale
