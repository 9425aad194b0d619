/*
 * Freezes and thaws the game around the pause form, with static state shared by all callers. Pause
 * saves the time scale before zeroing it, and Unfreeze undoes the freeze for Resume, BackToMenu
 * and Quit alike. The paused flag guards both, so a repeated call changes nothing.
 */
#include "game/flow/GamePause.h"

#include "engine/core/Engine.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/ProcedureComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/CommonGame.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/ProcedureMain.h"

namespace Kilnvale {

void GamePause::HandleBack() {
    if (paused)
        Resume();
    else
        Pause();
}

void GamePause::Pause() {
    // A second Pause would save the already zeroed scale, and Unfreeze would then leave time
    // standing still. Without a UI no menu could open, so nothing is frozen.
    if (paused || !GameEntry::UI) return;
    engine::Engine& e = engine::Engine::Current();
    paused = true;
    // A game running at 0.5 gets 0.5 back from Unfreeze, not 1.
    timeScaleBefore = e.GetTime().timeScale;
    e.GetTime().timeScale = 0.0f;
    e.SetWorldInputBlocked(true);
    // The world's sounds (the wheel's hum, the kiln's roar) wait with it; the menu's clicks and the
    // music go on.
    if (GameEntry::Sound) GameEntry::Sound->SetHushed(framework::SoundComponent::kSoundGroup, true);
    formId = GameEntry::UI->OpenUIForm(static_cast<int>(UIFormId::PauseForm));
}

void GamePause::Unfreeze() {
    if (!paused) return;
    paused = false;
    engine::Engine& e = engine::Engine::Current();
    e.GetTime().timeScale = timeScaleBefore;
    e.SetWorldInputBlocked(false);
    if (GameEntry::Sound) GameEntry::Sound->SetHushed(framework::SoundComponent::kSoundGroup, false);
    // The form may already have been closed by other means, so its id is checked first.
    if (formId && GameEntry::UI && GameEntry::UI->HasUIForm(*formId)) GameEntry::UI->CloseUIForm(*formId);
    formId.reset();
}

void GamePause::Resume() { Unfreeze(); }

void GamePause::BackToMenu() {
    // Thawing comes first, so the restarted game does not begin with time at 0 and its input
    // blocked.
    Unfreeze();
    auto* main =
        GameEntry::Procedure ? dynamic_cast<ProcedureMain*>(GameEntry::Procedure->CurrentProcedure()) : nullptr;
    if (auto* game = main ? dynamic_cast<CommonGame*>(main->CurrentGame()) : nullptr) game->RestartGame();
}

void GamePause::Quit() {
    // Where the program cannot quit, the pause stays as it is.
    if (!engine::Engine::Current().CanQuit()) return;
    Unfreeze();
    framework::BaseComponent::Shutdown(framework::ShutdownType::Quit);
}

void GamePause::Reset() {
    paused = false;
    timeScaleBefore = 1.0f;
    formId.reset();
}

}  // namespace Kilnvale
