#pragma once
// One state of an fsm owned by a TOwner. States are pooled objects: whoever builds the fsm owns its
// states and releases them to the ReferencePool after the fsm is destroyed.
#include "framework/core/IReference.h"
#include "framework/fsm/IFsm.h"

namespace framework {

template <class TOwner>
class FsmState : public IReference {
public:
    // Pooled states usually keep nothing between uses; those that do override this.
    void Clear() override {}

    // Once, when the fsm is created.
    virtual void OnInit(IFsm<TOwner>& fsm) { (void)fsm; }
    virtual void OnEnter(IFsm<TOwner>& fsm) { (void)fsm; }
    virtual void OnUpdate(IFsm<TOwner>& fsm, float elapseSeconds, float realElapseSeconds) {
        (void)fsm;
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    // isShutdown is true when the fsm is being destroyed rather than changing state.
    virtual void OnLeave(IFsm<TOwner>& fsm, bool isShutdown) {
        (void)fsm;
        (void)isShutdown;
    }
    // Once, when the fsm is destroyed.
    virtual void OnDestroy(IFsm<TOwner>& fsm) { (void)fsm; }

protected:
    template <class TState>
    bool ChangeState(IFsm<TOwner>& fsm) {
        return fsm.template ChangeState<TState>();
    }
};

}  // namespace framework
