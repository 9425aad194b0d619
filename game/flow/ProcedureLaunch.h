#pragma once
#include "game/flow/ProcedureBase.h"

namespace Kilnvale {

// First procedure: build information, language, sound settings, the publisher services, the
// built-in dictionary; then the splash.
class ProcedureLaunch : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) override;
    void Clear() override {}

    // Applies the "Setting." mute and volume of each sound group (also used by the settings form).
    static void ApplySoundSettings();
};

}  // namespace Kilnvale
