#pragma once
#include "framework/procedure/ProcedureBase.h"

namespace Kilnvale {

// The game's procedures; each says whether it uses the platform's own dialogs.
class ProcedureBase : public framework::ProcedureBase {
public:
    virtual bool UseNativeDialog() const = 0;
};

using ProcedureOwner = framework::ProcedureOwner;

}  // namespace Kilnvale
