/*
 * Runs the current game mode and turns its end, or a requested scene jump, into a change of
 * procedure. The modes are created once in OnInit and live until OnDestroy; OnEnter picks one by
 * the "GameMode" value, and OnLeave shuts it down. The target scene travels to
 * ProcedureChangeScene as "NextSceneId" in the state machine's data.
 */
#include "game/flow/ProcedureMain.h"

#include "engine/core/Engine.h"
#include "framework/runtime/DataComponents.h"
#include "game/flow/CommonGame.h"
#include "game/flow/GameEntry.h"
#include "game/flow/GamePause.h"
#include "game/flow/ProcedureChangeScene.h"

namespace Kilnvale {

ProcedureMain::ProcedureMain() = default;

void ProcedureMain::OnInit(ProcedureOwner& fsm) {
    ProcedureBase::OnInit(fsm);
    m_Games[GameMode::Common] = std::make_unique<CommonGame>();
}

void ProcedureMain::OnEnter(ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    const auto mode = static_cast<GameMode>(fsm.GetDataOr<std::uint8_t>("GameMode", 0));
    auto it = m_Games.find(mode);
    // A borrowed pointer into m_Games. An unknown mode gives null; updates then do nothing but
    // handle back and scene jumps.
    m_CurrentGame = it == m_Games.end() ? nullptr : it->second.get();
    if (m_CurrentGame) m_CurrentGame->Initialize();
}

void ProcedureMain::OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    if (engine::Engine::Current().GetInput().GetBackDown()) GamePause::HandleBack();
    if (m_NextSceneId >= 1) {
        fsm.SetData<std::int32_t>("NextSceneId", m_NextSceneId);
        // Cleared before leaving, since this object is reused and the old request would otherwise
        // fire again on the next entry.
        m_NextSceneId = 0;
        ChangeProcedure<ProcedureChangeScene>(fsm);
        return;
    }
    if (!m_CurrentGame) return;
    // The flag is read before Update, so a game that ends during its Update is left on the
    // following one.
    if (!m_CurrentGame->GameOver()) {
        m_CurrentGame->Update(elapseSeconds, realElapseSeconds);
        return;
    }
    // ProcedureChangeScene recognises the menu by kMenuSceneId, so "Scene.Menu" has to hold that
    // same id to lead there.
    fsm.SetData<std::int32_t>("NextSceneId", GameEntry::Config->GetInt("Scene.Menu"));
    ChangeProcedure<ProcedureChangeScene>(fsm);
}

void ProcedureMain::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
    if (m_CurrentGame) {
        m_CurrentGame->Shutdown();
        m_CurrentGame = nullptr;
    }
    ProcedureBase::OnLeave(fsm, isShutdown);
}

void ProcedureMain::OnDestroy(ProcedureOwner& fsm) {
    ProcedureBase::OnDestroy(fsm);
    m_Games.clear();
}

}  // namespace Kilnvale
