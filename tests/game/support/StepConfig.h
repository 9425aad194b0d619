#pragma once
// The shipped step configuration, instantiated into the test scene and made the game's step
// manager, as the game entry does a second after launch. Needs the framework's resources.
namespace Kilnvale {
class StepManager;
}

namespace testing_support {

class TestWorld;

Kilnvale::StepManager* LoadShippedStepManager(TestWorld& world);

}  // namespace testing_support
