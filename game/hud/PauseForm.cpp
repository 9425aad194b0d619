/*
 * Opens the pause menu at full strength without a fade, and hands its three buttons straight to
 * GamePause.
 */
#include "game/hud/PauseForm.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/GamePause.h"

namespace Kilnvale {

void PauseForm::OnOpen(framework::UserData& userData) {
    framework::UIFormLogic::OnOpen(userData);
    // The usual fade-in runs on game time, which is stopped now.
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>())
        engine::Engine::Current().Tweens().KillAll(group);
    // Killing the tween leaves the alpha wherever the fade had it, so full opacity is set
    // afterwards, when that fade can no longer overwrite it.
    SetAlpha(1.0f);
    if (engine::GameObject* quit = quitButton.Get()) quit->SetActive(engine::Engine::Current().CanQuit());
}

void PauseForm::OnResumeButtonClick() { GamePause::Resume(); }

void PauseForm::OnMenuButtonClick() { GamePause::BackToMenu(); }

void PauseForm::OnQuitButtonClick() { GamePause::Quit(); }

}  // namespace Kilnvale
