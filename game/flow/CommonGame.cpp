/*
 * Sets up and tears down one play-through. Initialize opens the HUD, builds the states and hands
 * them to the state machine, then GameStart enters the first state and loads its step. The teapot
 * arrives separately through OnShowEntitySuccess and is passed to the step manager. Update is
 * empty, so no per-frame work happens here.
 */
#include "game/flow/CommonGame.h"

#include "framework/core/ReferencePool.h"
#include "framework/runtime/FrameworkEvents.h"
#include "framework/runtime/FsmComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/ApplicationRestart.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/flow/states/CompState.h"
#include "game/flow/states/DeformState.h"
#include "game/flow/states/DigHoleState.h"
#include "game/flow/states/FiringState.h"
#include "game/flow/states/FlatState.h"
#include "game/flow/states/NextStepState.h"
#include "game/flow/states/SealState.h"
#include "game/flow/states/SettlementState.h"
#include "game/hud/MainForm.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

void CommonGame::Initialize() {
    // A second call must not open another HUD or create a second set of states. The flag stays set
    // after Shutdown, so one object serves one game.
    if (init) return;
    init = true;
    GameBase::Initialize();
    SetGameOver(false);
    formId = GameEntry::UI->OpenUIForm(static_cast<int>(UIFormId::MainForm));
    stateList.push_back(NextStepState::Create());
    stateList.push_back(FlatState::Create());
    stateList.push_back(DeformState::Create());
    stateList.push_back(DigHoleState::Create());
    stateList.push_back(SealState::Create());
    stateList.push_back(CompState::Create());
    stateList.push_back(FiringState::Create());
    stateList.push_back(SettlementState::Create());
    fsm = GameEntry::Fsm->CreateFsm<CommonGame>("pottery", this, stateList);
    GameStart();
}

void CommonGame::GameStart() {
    if (fsm) fsm->Start<FlatState>();
    if (GameEntry::Step) GameEntry::Step->Load(Constant::Step::StepFlat);
}

void CommonGame::Shutdown() {
    // Does nothing until the game is marked over; Initialize clears that mark.
    if (!GameOver()) return;
    GameBase::Shutdown();
    if (MainForm* hud = MainForm::GetInstance()) hud->Close();
    ReleaseStates();
}

// The machine goes before its states; the states go back to the pool.
void CommonGame::ReleaseStates() {
    // Emptying the list and the pointer afterwards lets the destructor run this again after
    // Shutdown without releasing a state twice.
    if (fsm && GameEntry::Fsm) GameEntry::Fsm->Manager().DestroyFsm(fsm);
    for (auto* state : stateList) framework::ReferencePool::Release(state);
    stateList.clear();
    fsm = nullptr;
}

// A game normally ends with the process; when the procedures go first (tests, a second game in
// one process) the states must still return to the pool.
CommonGame::~CommonGame() { ReleaseStates(); }

void CommonGame::Update(float, float) {}

void CommonGame::OnShowEntitySuccess(void*, framework::GameEventArgs& args) {
    auto& e = static_cast<framework::ShowEntitySuccessEventArgs&>(args);
    // Entities of other types also reach this handler, so the type is checked before the unchecked
    // cast below.
    if (e.entityLogicType != std::type_index(typeid(Teapot))) return;
    auto* teapot = static_cast<Teapot*>(e.entity);
    // The teapot starts hidden; the step manager's reference is how other code, such as
    // StepFiring, reaches it.
    teapot->gameObject()->SetActive(false);
    if (GameEntry::Step) GameEntry::Step->teapot = engine::Ref<Teapot>(teapot);
}

void CommonGame::RestartGame() {
    if (ApplicationRestart::InEditor()) return;
    ApplicationRestart::Request();
}

}  // namespace Kilnvale
