/*
 * Answers whether the step takes input, from the override if one is set, otherwise from the step
 * manager.
 */
#include "game/shaping/StepAccess.h"

#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"

namespace Kilnvale {

namespace {
std::optional<bool>& Override() {
    static std::optional<bool> value;
    return value;
}
}  // namespace

bool IsStepOperable() {
    // This tests whether a value is present, not what it is, so an override of false also wins.
    if (Override()) return *Override();
    return GameEntry::Step != nullptr && GameEntry::Step->Opration;
}

void SetStepOperableOverride(std::optional<bool> value) { Override() = value; }

}  // namespace Kilnvale
