#pragma once
#include <map>
#include <string>

#include "game/flow/ProcedureBase.h"

namespace Kilnvale {

// Loads the configuration, the six data tables, the default dictionary and the main font; when
// all are in, goes to the menu scene.
class ProcedurePreload : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) override;
    void Clear() override { loaded_.clear(); }

    // The font file the UI draws with, once "MainFont" has loaded.
    static const std::string& MainFontPath();

private:
    void Load(const std::string& name, int kind, int priority);
    std::map<std::string, bool> loaded_;
};

}  // namespace Kilnvale
