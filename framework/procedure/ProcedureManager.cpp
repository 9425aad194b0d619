/*
 * Keeps one fsm of procedures, created in the caller's FsmManager, behind two raw pointers.
 * Initialize sets them and Shutdown clears them, while queries and Update go through LiveFsm
 * first, so a fsm that is gone gives null, zero or no update.
 */
#include "framework/procedure/ProcedureManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace framework {

ProcedureManager::~ProcedureManager() { Shutdown(); }

bool ProcedureManager::Initialize(FsmManager& fsmManager, std::vector<ProcedureBase*> procedures) {
    if (LiveFsm() != nullptr) {
        engine::Log::Error("ProcedureManager is already initialized.");
        return false;
    }
    std::vector<FsmState<ProcedureManager>*> states(procedures.begin(), procedures.end());
    fsm_ = fsmManager.CreateFsm<ProcedureManager>("", this, std::move(states));
    if (fsm_ == nullptr) return false;
    // Otherwise FsmManager::Update would run the procedures as well, a second time in a frame that
    // also calls Update here.
    fsm_->SetManualUpdate(true);
    fsmManager_ = &fsmManager;
    return true;
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    ProcedureOwner* fsm = LiveFsm();
    return fsm == nullptr ? nullptr : static_cast<ProcedureBase*>(fsm->CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const {
    ProcedureOwner* fsm = LiveFsm();
    return fsm == nullptr ? 0.0f : fsm->CurrentStateTime();
}

void ProcedureManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (ProcedureOwner* fsm = LiveFsm()) fsmManager_->UpdateFsm(*fsm, elapseSeconds, realElapseSeconds);
}

void ProcedureManager::Shutdown() {
    ProcedureOwner* fsm = LiveFsm();
    // Cleared before the fsm is destroyed, so a procedure being left already sees this manager as
    // uninitialized.
    fsm_ = nullptr;
    if (fsm != nullptr) fsmManager_->DestroyFsm(fsm);
    fsmManager_ = nullptr;
}

ProcedureOwner* ProcedureManager::LiveFsm() const {
    // Compares addresses without touching the fsm, which the FsmManager may already have
    // destroyed.
    if (fsm_ == nullptr || fsmManager_->GetFsm<ProcedureManager>() != fsm_) return nullptr;
    return fsm_;
}

void ProcedureManager::ReportNotInitialized(const char* action) {
    engine::Log::Error(fmt::format("ProcedureManager is not initialized; cannot {}.", action));
}

}  // namespace framework
