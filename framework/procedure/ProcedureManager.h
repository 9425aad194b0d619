#pragma once
// Runs the procedures as one fsm held by the FsmManager. That fsm is updated by
// ProcedureManager::Update, not by FsmManager::Update, so a frame can run the procedures before
// the other state machines. The procedures stay with whoever created them: release them after
// Shutdown(). Shut down (or destroy) this manager before its FsmManager.
#include <type_traits>
#include <vector>

#include "framework/fsm/FsmManager.h"
#include "framework/procedure/ProcedureBase.h"

namespace framework {

class ProcedureManager {
public:
    ProcedureManager() = default;
    ~ProcedureManager();
    ProcedureManager(const ProcedureManager&) = delete;
    ProcedureManager& operator=(const ProcedureManager&) = delete;

    // False, with an error logged, when already initialized or the fsm cannot be built (no
    // procedures, a null one, two of one type).
    bool Initialize(FsmManager& fsmManager, std::vector<ProcedureBase*> procedures);
    bool IsInitialized() const { return LiveFsm() != nullptr; }

    template <class TProcedure>
    bool StartProcedure() {
        static_assert(std::is_base_of_v<ProcedureBase, TProcedure>, "not a procedure");
        ProcedureOwner* fsm = LiveFsm();
        if (fsm == nullptr) {
            ReportNotInitialized("start a procedure");
            return false;
        }
        return fsm->template Start<TProcedure>();
    }
    template <class TProcedure>
    bool HasProcedure() const {
        ProcedureOwner* fsm = LiveFsm();
        return fsm != nullptr && fsm->template HasState<TProcedure>();
    }
    template <class TProcedure>
    TProcedure* GetProcedure() const {
        ProcedureOwner* fsm = LiveFsm();
        return fsm == nullptr ? nullptr : fsm->template GetState<TProcedure>();
    }

    // Null before a procedure has started.
    ProcedureBase* CurrentProcedure() const;
    float CurrentProcedureTime() const;
    // The procedure fsm, for its data; null before Initialize and after Shutdown.
    ProcedureOwner* ProcedureFsm() const { return LiveFsm(); }

    void Update(float elapseSeconds, float realElapseSeconds);
    // Leaves the current procedure (isShutdown = true) and destroys the fsm.
    void Shutdown();

private:
    // The fsm while the FsmManager still holds it (its Shutdown may have destroyed it).
    ProcedureOwner* LiveFsm() const;
    static void ReportNotInitialized(const char* action);

    FsmManager* fsmManager_ = nullptr;
    ProcedureOwner* fsm_ = nullptr;
};

}  // namespace framework
