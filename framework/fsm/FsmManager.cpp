/*
 * Owns the state machines in a flat list and finds one by comparing owner type and name in turn.
 * DestroyFsm takes an fsm out of fsms_, shuts it down and, during an update, parks it in retired_.
 * Update and UpdateFsm both raise updateDepth_, and whichever brings it back to 0 frees the parked
 * objects.
 */
#include "framework/fsm/FsmManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/TypeName.h"

namespace framework {

FsmManager::~FsmManager() { Shutdown(); }

FsmBase* FsmManager::Find(std::type_index ownerType, std::string_view name) const {
    for (const auto& fsm : fsms_) {
        if (fsm->OwnerType() == ownerType && fsm->Name() == name) return fsm.get();
    }
    return nullptr;
}

void FsmManager::ReportDuplicate(std::type_index ownerType, std::string_view name) {
    engine::Log::Error(fmt::format("FSM '{}' named '{}' already exists.", TypeName(ownerType), name));
}

bool FsmManager::DestroyFsm(FsmBase* fsm) {
    auto it = std::find_if(fsms_.begin(), fsms_.end(), [&](const auto& owned) { return owned.get() == fsm; });
    if (fsm == nullptr || it == fsms_.end()) return false;
    // Taken out of the list before Shutdown, whose callbacks may create or destroy fsms and so
    // invalidate the iterator; a nested DestroyFsm on the same one finds nothing and returns
    // false.
    std::unique_ptr<FsmBase> owned = std::move(*it);
    fsms_.erase(it);
    owned->Shutdown();
    if (updateDepth_ > 0) retired_.push_back(std::move(owned));
    return true;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
    std::vector<FsmBase*> all;
    all.reserve(fsms_.size());
    for (const auto& fsm : fsms_) all.push_back(fsm.get());
    return all;
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (inUpdateAll_) {
        engine::Log::Error("FsmManager: Update called from inside an fsm update; ignored.");
        return;
    }
    inUpdateAll_ = true;
    ++updateDepth_;
    updating_.clear();
    // A snapshot, as updates may change fsms_. An fsm destroyed on the way is kept in retired_, so
    // the IsDestroyed() call below still has an object to ask.
    for (const auto& fsm : fsms_) updating_.push_back(fsm.get());
    for (FsmBase* fsm : updating_) {
        if (fsm->IsDestroyed() || fsm->IsManualUpdate()) continue;
        fsm->Update(elapseSeconds, realElapseSeconds);
    }
    updating_.clear();
    inUpdateAll_ = false;
    if (--updateDepth_ == 0) retired_.clear();
}

void FsmManager::UpdateFsm(FsmBase& fsm, float elapseSeconds, float realElapseSeconds) {
    ++updateDepth_;
    fsm.Update(elapseSeconds, realElapseSeconds);
    if (--updateDepth_ == 0) retired_.clear();
}

void FsmManager::Shutdown() {
    // A state leaving may create or destroy other fsms; keep going until none is left.
    while (!fsms_.empty()) DestroyFsm(fsms_.back().get());
    // When called from inside an update, the fsm being updated is still on the stack, so freeing
    // is left to that update.
    if (updateDepth_ == 0) retired_.clear();
}

}  // namespace framework
