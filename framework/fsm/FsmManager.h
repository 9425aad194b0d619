#pragma once
// Every state machine of the application, keyed by owner type and name, updated once per frame in
// creation order. Destroying an fsm (even from inside an update) shuts it down at once; the object
// itself is freed after the running update, so nothing touches freed memory.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/fsm/Fsm.h"

namespace framework {

class FsmManager {
public:
    FsmManager() = default;
    ~FsmManager();
    FsmManager(const FsmManager&) = delete;
    FsmManager& operator=(const FsmManager&) = delete;

    // Null, with an error logged, when an fsm of this owner type and name exists or Fsm::Create
    // refuses the states.
    template <class TOwner>
    IFsm<TOwner>* CreateFsm(std::string name, TOwner* owner, std::vector<FsmState<TOwner>*> states) {
        if (Find(typeid(TOwner), name) != nullptr) {
            ReportDuplicate(typeid(TOwner), name);
            return nullptr;
        }
        std::unique_ptr<Fsm<TOwner>> fsm = Fsm<TOwner>::Create(std::move(name), owner, std::move(states));
        if (!fsm) return nullptr;
        IFsm<TOwner>* created = fsm.get();
        fsms_.push_back(std::move(fsm));
        return created;
    }

    template <class TOwner>
    bool HasFsm(std::string_view name = {}) const {
        return Find(typeid(TOwner), name) != nullptr;
    }
    template <class TOwner>
    IFsm<TOwner>* GetFsm(std::string_view name = {}) const {
        return static_cast<IFsm<TOwner>*>(Find(typeid(TOwner), name));
    }
    template <class TOwner>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyFsm(Find(typeid(TOwner), name));
    }
    // False when the fsm is not one of this manager's (already destroyed, or null).
    bool DestroyFsm(FsmBase* fsm);

    int Count() const { return static_cast<int>(fsms_.size()); }
    std::vector<FsmBase*> GetAllFsms() const;

    // Updates every fsm that existed when the update began, except manually updated ones.
    void Update(float elapseSeconds, float realElapseSeconds);
    // Updates one fsm (a manually updated one) with the same protection: destroying it from inside
    // its own update is safe.
    void UpdateFsm(FsmBase& fsm, float elapseSeconds, float realElapseSeconds);
    // Destroys every fsm, newest first.
    void Shutdown();

private:
    FsmBase* Find(std::type_index ownerType, std::string_view name) const;
    static void ReportDuplicate(std::type_index ownerType, std::string_view name);

    std::vector<std::unique_ptr<FsmBase>> fsms_;
    std::vector<std::unique_ptr<FsmBase>> retired_;  // destroyed during an update, freed after it
    std::vector<FsmBase*> updating_;
    int updateDepth_ = 0;  // retired fsms are freed when this returns to 0
    bool inUpdateAll_ = false;
};

}  // namespace framework
