#pragma once
// Base of the "pottery" states: pooled, created through Create(), cleared when released.
#include <optional>

#include "framework/core/ReferencePool.h"
#include "framework/fsm/FsmState.h"
#include "framework/fsm/IFsm.h"

namespace Kilnvale {

class CommonGame;
using GameFsm = framework::IFsm<CommonGame>;

template <class Self>
class GameState : public framework::FsmState<CommonGame> {
public:
    static Self* Create() { return framework::ReferencePool::Acquire<Self>(); }
};

// A step state that opens its step's form on enter and closes it by serial id on leave.
template <class Self>
class StepFormState : public GameState<Self> {
public:
    CommonGame* owner = nullptr;
    std::optional<int> formId;
    void Clear() override {
        owner = nullptr;
        formId.reset();
    }

protected:
    void OpenForm(int uiFormId);
    void CloseForm();
};

}  // namespace Kilnvale

#include "framework/runtime/UIComponent.h"
#include "game/flow/GameEntry.h"

namespace Kilnvale {

template <class Self>
void StepFormState<Self>::OpenForm(int uiFormId) {
    formId = GameEntry::UI->OpenUIForm(uiFormId);
}

template <class Self>
void StepFormState<Self>::CloseForm() {
    if (formId && GameEntry::UI) GameEntry::UI->CloseUIForm(*formId);
    formId.reset();
}

}  // namespace Kilnvale
