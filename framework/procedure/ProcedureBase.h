#pragma once
// A procedure is one stage of the application's flow (launch, menu, main, ...), a state of the
// procedure fsm. The fsm's data carries values between procedures, e.g. "NextSceneId".
#include <type_traits>

#include "framework/fsm/FsmState.h"
#include "framework/fsm/IFsm.h"

namespace framework {

class ProcedureManager;

using ProcedureOwner = IFsm<ProcedureManager>;

class ProcedureBase : public FsmState<ProcedureManager> {
protected:
    template <class TProcedure>
    bool ChangeProcedure(ProcedureOwner& procedureOwner) {
        static_assert(std::is_base_of_v<ProcedureBase, TProcedure>, "not a procedure");
        return ChangeState<TProcedure>(procedureOwner);
    }
};

}  // namespace framework
