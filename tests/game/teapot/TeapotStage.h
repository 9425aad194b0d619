#pragma once
// The teapot as the game shows it: the framework's entity component loads the entity type's
// template from the shipped content and attaches the Teapot logic.
#include "tests/support/TestWorld.h"

namespace framework {
class EntityComponent;
class ResourceComponent;
}  // namespace framework

namespace Kilnvale {
class Teapot;
}  // namespace Kilnvale

namespace teapot_test {

class TeapotStage {
public:
    explicit TeapotStage(testing_support::TestWorld& world);
    TeapotStage(const TeapotStage&) = delete;
    TeapotStage& operator=(const TeapotStage&) = delete;

    // Shows the teapot of an entity type (90003, 90004, 90005) and returns it once loaded, or none.
    // Content problems of the template are logged as errors.
    Kilnvale::Teapot* Show(int typeId);

private:
    testing_support::TestWorld& world_;
    framework::ResourceComponent* resources_ = nullptr;
    framework::EntityComponent* entities_ = nullptr;
};

}  // namespace teapot_test
