#pragma once
// The wheel and the clay ignore input until the step manager says the step is operable (its
// intro is over). Read through here so tests can drive the shaping classes without a step manager.
#include <optional>

namespace Kilnvale {

// True while the step manager exists and its operation flag is set, unless a test overrides it.
bool IsStepOperable();

// Test hook: a value forces IsStepOperable() to answer it; std::nullopt returns to the step
// manager. Tests that set it must reset it when they end.
void SetStepOperableOverride(std::optional<bool> value);

}  // namespace Kilnvale
