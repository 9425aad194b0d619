#pragma once
// The menu: opens the menu form with itself as user data; StartGame() marks the start, and the
// next update changes to the main scene with the common game mode.
#include <optional>

#include "game/flow/ProcedureBase.h"

namespace Kilnvale {

class ProcedureMenu : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return false; }
    void StartGame() { startGame_ = true; }

    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;
    void Clear() override {}

private:
    bool startGame_ = false;
    std::optional<int> menuFormId_;
};

}  // namespace Kilnvale
