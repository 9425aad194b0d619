/*
 * Owns the procedures and lends the manager raw pointers to them. Configure must run before Start,
 * which does nothing without an FsmComponent or procedures.
 */
#include "framework/runtime/ProcedureComponent.h"

#include "framework/runtime/FsmComponent.h"

namespace framework {

void ProcedureComponent::Configure(std::vector<std::unique_ptr<ProcedureBase>> procedures,
                                   std::function<void(ProcedureManager&)> start) {
    procedures_ = std::move(procedures);
    start_ = std::move(start);
}

void ProcedureComponent::Start() {
    auto* fsm = GameFrameworkEntry::GetComponent<FsmComponent>();
    if (!fsm || procedures_.empty()) return;
    std::vector<ProcedureBase*> raw;
    for (auto& p : procedures_) raw.push_back(p.get());
    if (manager_.Initialize(fsm->Manager(), raw) && start_) start_(manager_);
}

void ProcedureComponent::OnDestroy() {
    // The manager shuts down while the procedures it points to still exist.
    manager_.Shutdown();
    procedures_.clear();
    FrameworkComponent::OnDestroy();
}

}  // namespace framework
