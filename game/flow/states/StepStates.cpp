// The five work-step states that end by percent or by the done flag.
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/runtime/ProcedureComponent.h"
#include "game/flow/CommonGame.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/StepManager.h"
#include "game/flow/states/CompState.h"
#include "game/flow/states/DeformState.h"
#include "game/flow/states/DigHoleState.h"
#include "game/flow/states/FiringState.h"
#include "game/flow/states/FlatState.h"
#include "game/flow/states/NextStepState.h"
#include "game/flow/states/SealState.h"
#include "game/hud/MainForm.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

namespace {
StepManager* Step() { return GameEntry::Step; }
// Null when there is no step manager or no teapot, so callers need a single check.
Teapot* TheTeapot() { return Step() ? Step()->teapot.Get() : nullptr; }
}  // namespace

// Does not call SwitchStep(), unlike the other step states: StepManager::Load() has already
// switched to the step it was given.
void FlatState::OnEnter(GameFsm& fsm) {
    owner = fsm.Owner();
    OpenForm(static_cast<int>(UIFormId::FlatForm));
}
void FlatState::OnUpdate(GameFsm& fsm, float, float) {
    // The threshold is polled every update, so the step ends on the first update after the percent
    // reaches it.
    if (Step() && Step()->IsDonePercent()) ChangeState<NextStepState>(fsm);
}
void FlatState::OnLeave(GameFsm&, bool) { CloseForm(); }

void DeformState::OnEnter(GameFsm& fsm) {
    owner = fsm.Owner();
    OpenForm(static_cast<int>(UIFormId::DeformForm));
    if (Step()) Step()->SwitchStep(Constant::Step::StepDeform);
}
void DeformState::OnUpdate(GameFsm& fsm, float, float) {
    if (Step() && Step()->IsDonePercent()) ChangeState<NextStepState>(fsm);
}
void DeformState::OnLeave(GameFsm&, bool) { CloseForm(); }

void DigHoleState::OnEnter(GameFsm&) {
    OpenForm(static_cast<int>(UIFormId::HoleForm));
    if (Step()) Step()->SwitchStep(Constant::Step::StepHole);
    // Comes after SwitchStep(), which activates the teapot and fits its mesh to the pot from the
    // wheel.
    if (Teapot* t = TheTeapot()) t->SetMainPosition();
}
void DigHoleState::OnUpdate(GameFsm& fsm, float, float) {
    if (Step() && Step()->IsDonePercent()) ChangeState<NextStepState>(fsm);
}
void DigHoleState::OnLeave(GameFsm&, bool) { CloseForm(); }

void CompState::OnEnter(GameFsm& fsm) {
    owner = fsm.Owner();
    // The step is switched before the form opens, so the new step root is already current when the
    // form is requested.
    if (Step()) Step()->SwitchStep(Constant::Step::StepComp);
    OpenForm(static_cast<int>(UIFormId::CompForm));
}
void CompState::OnUpdate(GameFsm& fsm, float, float) {
    if (Step() && Step()->IsDonePercent()) ChangeState<NextStepState>(fsm);
}
void CompState::OnLeave(GameFsm&, bool) { CloseForm(); }

void SealState::OnEnter(GameFsm& fsm) {
    owner = fsm.Owner();
    if (MainForm* hud = MainForm::GetInstance()) hud->HidePercentUI();
    if (Step()) Step()->SwitchStep(Constant::Step::StepSeal);
    OpenForm(static_cast<int>(UIFormId::SealForm));
}
void SealState::OnUpdate(GameFsm& fsm, float, float) {
    // Waits for the done flag of the latest report instead of a percent threshold.
    if (Step() && Step()->canNextStep) ChangeState<NextStepState>(fsm);
}
void SealState::OnLeave(GameFsm&, bool) { CloseForm(); }

// Only starts the transition: the mask, the teapot clip and the camera clip run first, while the
// scene and form wait for openFiringScene().
void FiringState::OnEnter(GameFsm& fsm) {
    owner = fsm.Owner();
    if (Step()) Step()->SwitchStep(Constant::Step::StepFiring);
    if (MainForm* hud = MainForm::GetInstance()) hud->ShowMask();
    if (Teapot* t = TheTeapot()) t->PlayAnim("StepSealEnd");
    if (Step()) Step()->PlayMainCameraAnim("StepSealEndCam");
    auto sequence = engine::Engine::Current().Tweens().Sequence();
    // Gives the two clips 4 seconds before the scene changes.
    sequence->AppendInterval(4.0f);
    sequence->AppendCallback([this] { openFiringScene(); });
}

// Runs from the tween callback, not from the state machine. The form opens here and not in
// OnEnter(), so formId stays empty during the wait.
void FiringState::openFiringScene() {
    if (auto* main = GameEntry::Procedure ? GameEntry::Procedure->GetProcedure<ProcedureMain>() : nullptr)
        main->SkipToScene(Constant::ConfigSceneId::StepFiring);
    if (MainForm* hud = MainForm::GetInstance()) hud->HidePercentUI();
    if (Teapot* t = TheTeapot()) t->SetFiringPosition();
    OpenForm(static_cast<int>(UIFormId::FiringForm));
}

void FiringState::OnUpdate(GameFsm& fsm, float, float) {
    // Ends by the done flag, like the seal step; NextStepState then decides between settlement and
    // a further step.
    if (Step() && Step()->canNextStep) ChangeState<NextStepState>(fsm);
}
void FiringState::OnLeave(GameFsm&, bool) { CloseForm(); }

}  // namespace Kilnvale
