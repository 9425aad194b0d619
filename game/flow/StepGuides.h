#pragma once
// What the first game's hand shows in the steps the step manager switches in: where to hold on
// the clay, which way to drag the wall, which marker to hold, and the next button.
#include <string>

namespace Kilnvale {

class StepManager;

namespace StepGuides {

// The step has just become operable.
void ShowFor(const StepManager& step, const std::string& stepName);
// The next button is sliding in.
void ShowNext();

}  // namespace StepGuides
}  // namespace Kilnvale
