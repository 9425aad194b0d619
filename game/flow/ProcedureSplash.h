#pragma once
#include "game/flow/ProcedureBase.h"

namespace Kilnvale {

// The splash: nothing to wait for in this build, so straight on to the preload.
class ProcedureSplash : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }
    void OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) override;
    void Clear() override {}
};

}  // namespace Kilnvale
