/*
 * Closes the HUD, opens the settlement scene, puts the finished piece on display and on the shelf,
 * then polls for game over to restart.
 */
#include "game/flow/states/SettlementState.h"

#include "framework/runtime/ProcedureComponent.h"
#include "game/flow/CommonGame.h"
#include "game/flow/GameEntry.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/StepManager.h"
#include "game/hud/MainForm.h"
#include "game/shelf/PieceCapture.h"
#include "game/shelf/Shelf.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

void SettlementState::OnEnter(GameFsm&) {
    if (MainForm* hud = MainForm::GetInstance()) hud->Close();
    if (auto* main = GameEntry::Procedure ? GameEntry::Procedure->GetProcedure<ProcedureMain>() : nullptr)
        main->SkipToScene(Constant::ConfigSceneId::Settlement);
    StepManager* step = GameEntry::Step;
    Teapot* teapot = step ? step->teapot.Get() : nullptr;
    // Without a teapot there is nothing to show or capture, but the scene change has already been
    // requested.
    if (!teapot) return;
    const LevelResultConfig* band = step->levelResultConfig;
    // A band that names its own prefab hides the player's teapot, which is only deactivated
    // because CapturePiece still needs it below.
    if (!band || !band->showTeapotPrefab || band->showTeapotPrefab->empty()) {
        teapot->SetSettlementPosition();
        teapot->autoRotate = true;
    } else {
        teapot->gameObject()->SetActive(false);
    }
    // Every piece that reaches the settlement goes on the shelf.
    if (Shelf* shelf = Shelf::Current())
        if (auto piece = CapturePiece(*teapot, *step)) shelf->Keep(std::move(*piece));
}

void SettlementState::OnUpdate(GameFsm& fsm, float, float) {
    // StepManager sets gameOver from a StepEventArgs report.
    if (GameEntry::Step && GameEntry::Step->gameOver) fsm.Owner()->RestartGame();
}

}  // namespace Kilnvale
