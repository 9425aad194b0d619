/*
 * Gives the state machine manager a place among the components, where ProcedureComponent finds it
 * by type. The templates only forward to it, and the manager lives exactly as long as this
 * component.
 */
#pragma once
#include "framework/fsm/FsmManager.h"
#include "framework/runtime/FrameworkComponent.h"

namespace framework {

class FsmComponent : public FrameworkComponent {
public:
    FsmManager& Manager() { return manager_; }
    template <class TOwner>
    IFsm<TOwner>* CreateFsm(std::string name, TOwner* owner, std::vector<FsmState<TOwner>*> states) {
        return manager_.CreateFsm<TOwner>(std::move(name), owner, std::move(states));
    }
    template <class TOwner>
    bool DestroyFsm(IFsm<TOwner>* fsm) {
        return manager_.DestroyFsm(fsm);
    }

private:
    FsmManager manager_;
};

}  // namespace framework
