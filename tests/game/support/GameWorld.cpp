/*
 * Runs the game's app on the test world's engine and drives it frame by frame, with bounded waits
 * instead of real time. AdvanceUntil is the base: starting a game and finishing a step chain
 * several such waits, and the first that runs out makes the whole call return false. Progress is
 * read back through GameEntry's statics as short state names. StartGame has to succeed before
 * FinishStep, which relies on GameEntry::Step being set.
 */
#include "tests/game/support/GameWorld.h"

#include "framework/core/TypeName.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/FsmComponent.h"
#include "framework/runtime/ProcedureComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/CommonGame.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepManager.h"
#include "game/hud/MainForm.h"
#include "game/hud/MenuForm.h"
#include "game/teapot/DigHole.h"

namespace testing_support {

namespace {
// Keeps what follows the last colon: "Kilnvale::FlatState" gives "FlatState", and a name without a
// colon comes back unchanged.
std::string Short(const std::string& name) {
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}
}  // namespace

GameWorld::GameWorld(bool noSdk, std::shared_ptr<framework::DataFolder> pieces, const std::string& settingsPath) {
    Kilnvale::GameOptions options;
    options.pieces = std::move(pieces);
    options.contentRoot = KILNVALE_SOURCE_DIR "/content";
    options.noSdk = noSdk;
    options.settingsPath = settingsPath;
    game_ = std::make_unique<Kilnvale::GameApp>(world_.Engine(), options);
}

// The game runs on world_'s engine, so it goes while that engine still exists.
GameWorld::~GameWorld() { game_.reset(); }

bool GameWorld::AdvanceUntil(const std::function<bool()>& condition, float maxSeconds) {
    const float end = world_.Engine().GetTime().time + maxSeconds;
    // Frames are counted too, so a stopped game clock (a pause) cannot hold a test forever.
    const int frameBudget = static_cast<int>(maxSeconds / TestWorld::kStep) + 2;
    // The condition is tested before a frame is run: one that already holds costs no frame, and
    // the last frame's result is still looked at before giving up.
    for (int frame = 0; !condition(); ++frame) {
        if (world_.Engine().GetTime().time >= end || frame >= frameBudget) return false;
        world_.Advance();
    }
    return true;
}

bool GameWorld::StartGame() {
    using Kilnvale::GameEntry;
    auto menu = [] {
        return GameEntry::UI ? dynamic_cast<Kilnvale::MenuForm*>(GameEntry::UI->GetUIForm("UI/MenuForm")) : nullptr;
    };
    if (!AdvanceUntil([&] { return menu() != nullptr; }, 5.0f)) return false;
    if (!AdvanceUntil([] { return GameEntry::Step != nullptr; }, 5.0f)) return false;
    menu()->OnStartButtonClick();
    return AdvanceUntil([&] { return CurrentGameState() == "FlatState"; }, 5.0f);
}

bool GameWorld::FinishStep(int percent, bool done) {
    using Kilnvale::GameEntry;
    using Kilnvale::MainForm;
    const std::string state = CurrentGameState();
    // The firing state is reported to at once; other states are first given time to set Opration.
    if (state != "FiringState" && !AdvanceUntil([] { return GameEntry::Step->Opration; }, 5.0f)) return false;
    // The drill reports its own percent every frame; the walk stands in for it.
    if (state == "DigHoleState")
        if (auto* dig = GameEntry::Step->CurrentStepRoot()->gameObject()->GetComponent<Kilnvale::DigHole>())
            dig->SetEnabled(false);
    FireStep(percent, done);
    if (!AdvanceUntil([&] { return CurrentGameState() != state; }, 3.0f)) return false;
    // A step that moves straight to another state is finished here; the rest needs the HUD's
    // button.
    if (CurrentGameState() != "NextStepState") return true;
    if (!AdvanceUntil([] { return MainForm::GetInstance()->CanNext(); }, 1.0f)) return false;
    MainForm::GetInstance()->Submit();
    Advance();
    return CurrentGameState() != "NextStepState";
}

void GameWorld::FireStep(int percent, bool done, bool gameOver) {
    Kilnvale::GameEntry::Event->Fire(this, Kilnvale::StepEventArgs::Create(percent, done, gameOver));
}

// Empty before the state machine component or the "pottery" machine exists, so waits may poll it
// from the first frame.
std::string GameWorld::CurrentGameState() const {
    if (!Kilnvale::GameEntry::Fsm) return {};
    auto* fsm = Kilnvale::GameEntry::Fsm->Manager().GetFsm<Kilnvale::CommonGame>("pottery");
    return fsm ? Short(fsm->CurrentStateName()) : std::string();
}

std::string GameWorld::CurrentProcedure() const {
    auto* p = Kilnvale::GameEntry::Procedure ? Kilnvale::GameEntry::Procedure->CurrentProcedure() : nullptr;
    return p ? Short(framework::TypeName(typeid(*p))) : std::string();
}

}  // namespace testing_support
