/*
 * Changes to the preload procedure on its first update, once the base update has run.
 */
#include "game/flow/ProcedureSplash.h"

#include "game/flow/ProcedurePreload.h"

namespace Kilnvale {

void ProcedureSplash::OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    ChangeProcedure<ProcedurePreload>(fsm);
}

}  // namespace Kilnvale
