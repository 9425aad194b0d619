/*
 * Holds the game between steps until the next button is pressed, then maps the HUD's new step
 * number to the state that runs it.
 */
#include "game/flow/states/NextStepState.h"

#include "game/flow/CommonGame.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/flow/states/CompState.h"
#include "game/flow/states/DeformState.h"
#include "game/flow/states/DigHoleState.h"
#include "game/flow/states/FiringState.h"
#include "game/flow/states/SealState.h"
#include "game/flow/states/SettlementState.h"
#include "game/hud/MainForm.h"

namespace Kilnvale {

void NextStepState::OnEnter(GameFsm& fsm) {
    owner = &fsm;
    MainForm* hud = MainForm::GetInstance();
    if (!hud) return;
    // After the last step no button is shown and onStepEnd is not called; the settlement follows
    // at once.
    if (hud->WillMaxStep()) {
        hud->NextStep();
        ChangeState<SettlementState>(fsm);
        return;
    }
    hud->MarkStepDone();
    hud->ShowNextButton([this] { NextStep(); });
}

void NextStepState::NextStep() {
    MainForm* hud = MainForm::GetInstance();
    // Clear nulls owner, so a press arriving after that changes no state.
    if (!hud || !owner) return;
    // Runs first, while currStepName and percent still describe the step that just ended.
    if (GameEntry::Step) GameEntry::Step->onStepEnd();
    switch (hud->NextStep()) {
        case 1: ChangeState<DeformState>(*owner); break;
        case 2: ChangeState<DigHoleState>(*owner); break;
        case 3: ChangeState<CompState>(*owner); break;
        case 4: ChangeState<SealState>(*owner); break;
        case 5: ChangeState<FiringState>(*owner); break;
        default: break;
    }
}

void NextStepState::OnLeave(GameFsm&, bool) {
    if (MainForm* hud = MainForm::GetInstance()) hud->HideNextButton();
}

}  // namespace Kilnvale
