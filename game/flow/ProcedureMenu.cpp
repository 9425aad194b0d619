/*
 * Drives the menu phase: entering opens the menu form, and OnUpdate() waits for startGame_ before
 * it writes the scene id and game mode that the scene change procedure is entered with.
 */
#include "game/flow/ProcedureMenu.h"

#include "framework/runtime/DataComponents.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/ProcedureChangeScene.h"

namespace Kilnvale {

void ProcedureMenu::OnEnter(ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    // Cleared on each entry, so a start from an earlier visit does not skip the menu.
    startGame_ = false;
    menuFormId_ = GameEntry::UI->OpenUIForm(static_cast<int>(UIFormId::MenuForm), this);
}

void ProcedureMenu::OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    if (!startGame_) return;
    fsm.SetData<std::int32_t>("NextSceneId", GameEntry::Config->GetInt("Scene.Main"));
    fsm.SetData<std::uint8_t>("GameMode", static_cast<std::uint8_t>(GameMode::Common));
    ChangeProcedure<ProcedureChangeScene>(fsm);
}

void ProcedureMenu::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
    ProcedureBase::OnLeave(fsm, isShutdown);
    if (menuFormId_ && GameEntry::UI) {
        // The form may still be loading when the menu is left, so both states lead to a close.
        if (GameEntry::UI->HasUIForm(*menuFormId_) || GameEntry::UI->IsLoadingUIForm(*menuFormId_))
            GameEntry::UI->CloseUIForm(*menuFormId_);
    }
    menuFormId_.reset();
}

}  // namespace Kilnvale
