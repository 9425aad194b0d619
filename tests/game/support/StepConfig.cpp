/*
 * Reads the "Entities/Step" template, instantiates it into the test scene and publishes its
 * StepManager as GameEntry::Step.
 */
#include "tests/game/support/StepConfig.h"

#include <gtest/gtest.h>

#include "framework/runtime/ResourceComponent.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

Kilnvale::StepManager* LoadShippedStepManager(TestWorld& world) {
    engine::Json document;
    std::string error;
    EXPECT_TRUE(Kilnvale::GameEntry::Resource->Library().ReadDocument(engine::ContentKind::Template, "Entities/Step",
                                                                      document, error))
        << error;
    framework::TemplateAsset asset{"Entities/Step", document, ""};
    std::unique_ptr<engine::GameObject> copy = Kilnvale::GameEntry::Resource->Instantiate(asset);
    // GameEntry::Step keeps its former value on this path.
    if (!copy) return nullptr;
    // Fetched before the move below; the scene then owns the object, and the returned pointer
    // lives as long as it does there.
    auto* manager = copy->GetComponent<Kilnvale::StepManager>();
    world.TestScene().AddRoot(std::move(copy));
    Kilnvale::GameEntry::Step = manager;
    return manager;
}

}  // namespace testing_support
