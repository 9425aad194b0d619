/*
 * Builds the framework's components on one root object in a test world, then requests a teapot
 * entity and steps frames until it has loaded. The constructor registers the game types and reads
 * the entity table before Show can be called. The component pointers kept for Show belong to the
 * world's objects, so a stage must not be used once its world is gone.
 */
#include "tests/game/teapot/TeapotStage.h"

#include <memory>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/datatable/rows/DREntity.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/EntityComponent.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/ResourceComponent.h"
#include "game/GameTypes.h"
#include "game/teapot/EntityData.h"
#include "game/teapot/EntityExtension.h"
#include "game/teapot/Teapot.h"

namespace teapot_test {

TeapotStage::TeapotStage(testing_support::TestWorld& world) : world_(world) {
    Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance());
    engine::GameObject* root = world.Create("GameFramework");
    resources_ = root->AddComponent<framework::ResourceComponent>();
    resources_->SetContentRoot(KILNVALE_SOURCE_DIR "/content");
    std::string text, error;
    auto* tables = root->AddComponent<framework::DataTableComponent>();
    if (resources_->Library().ReadText(engine::ContentKind::Table, "Entity", text, error))
        tables->Tables().LoadDataTable<framework::DREntity>(text);
    root->AddComponent<framework::EventComponent>();
    entities_ = root->AddComponent<framework::EntityComponent>();
}

// typeId doubles as the entity's own id, which is why GetEntity(typeId) finds it. The result is
// null if no Teapot appears within three frames.
Kilnvale::Teapot* TeapotStage::Show(int typeId) {
    Kilnvale::EntityExtension::ShowTeapot(entities_, std::make_shared<Kilnvale::TeapotData>(typeId, typeId));
    Kilnvale::Teapot* teapot = nullptr;
    // Loads are answered on a later frame than the request.
    for (int frame = 0; frame < 3 && !teapot; ++frame) {
        world_.Advance();
        resources_->UpdateLoading();
        teapot = dynamic_cast<Kilnvale::Teapot*>(entities_->GetEntity(typeId));
    }
    // Hidden until the hole step, as the game mode keeps it.
    if (teapot) teapot->gameObject()->SetActive(false);
    return teapot;
}

}  // namespace teapot_test
