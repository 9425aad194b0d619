/*
 * Builds the scene pieces the shaping tests share: framework components reachable through
 * GameEntry, an operable step, a main camera and a complete wheel with its vessel. FrameworkStubs
 * and OperableScope change global state in their constructors and undo it in their destructors, so
 * they belong in a fixture as members declared after the world. The rig sizes the vessel before
 * building it, and turns points on its wall into screen positions for scripted touches.
 */
#include "tests/game/shaping/ShapingFixtures.h"

#include <cmath>

#include "engine/physics/Colliders.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/datatable/rows/DRSound.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/shaping/Pottery.h"
#include "game/shaping/ProbesMatcher.h"
#include "game/shaping/ShapingTypes.h"
#include "game/shaping/StepAccess.h"
#include "game/shaping/WheelLayout.h"

namespace shaping_test {

// Types are registered first, before any component is added. The sound table is then built from
// JSON text: ids 7 and 9 give two rows with assets "s7" and "s9", and an empty list gives an empty
// row array.
FrameworkStubs::FrameworkStubs(testing_support::TestWorld& world, const std::vector<int>& soundIds) {
    Kilnvale::RegisterShapingTypes(engine::TypeRegistry::Instance());
    engine::GameObject* root = world.Create("GameFramework");
    auto* tables = root->AddComponent<framework::DataTableComponent>();
    std::string rows = "{\"rows\": [";
    for (std::size_t i = 0; i < soundIds.size(); ++i)
        rows += (i ? "," : "") + std::string("{\"Id\": ") + std::to_string(soundIds[i]) + ", \"AssetName\": \"s" +
                std::to_string(soundIds[i]) + "\"}";
    rows += "]}";
    tables->Tables().LoadDataTable<framework::DRSound>(rows);
    events_ = root->AddComponent<framework::EventComponent>();
    sound_ = root->AddComponent<framework::SoundComponent>();
    // The handler keeps `this`, so the object has to stay at one address while subscribed. The
    // cast holds because only this event id is subscribed here.
    events_->Subscribe(Kilnvale::StepEventArgs::EventId(), [this](void*, framework::GameEventArgs& e) {
        percents_.push_back(static_cast<Kilnvale::StepEventArgs&>(e).Percent);
    });
    Kilnvale::GameEntry::Event = events_;
    Kilnvale::GameEntry::Sound = sound_;
}

// GameEntry's pointers are static and would otherwise outlive the world that owns the components.
FrameworkStubs::~FrameworkStubs() { Kilnvale::GameEntry::Reset(); }

// Events wait in a queue until UpdatePool runs their handlers, so it has to come before the swap.
// The swap leaves the record empty for the next call.
std::vector<int> FrameworkStubs::TakePercents() {
    events_->UpdatePool();
    std::vector<int> out;
    out.swap(percents_);
    return out;
}

OperableScope::OperableScope(bool operable) { Kilnvale::SetStepOperableOverride(operable); }
// Clears the override instead of restoring an earlier one, so an inner scope would also end the
// outer one's effect.
OperableScope::~OperableScope() { Kilnvale::SetStepOperableOverride(std::nullopt); }

engine::Camera* AddMainCamera(testing_support::TestWorld& world, const engine::Vec3& position) {
    engine::GameObject* object = world.Create("Main Camera");
    object->tag = "MainCamera";
    object->transform()->SetPosition(position);
    return object->AddComponent<engine::Camera>();
}

WheelRig::WheelRig(testing_support::TestWorld& world) {
    namespace L = Kilnvale::WheelLayout;
    camera = AddMainCamera(world, {L::kAxisX, 0.15f, -0.6f});
    wheel = world.Create("zhuanpan");
    wheel->transform()->SetPosition({L::kAxisX, L::kBaseY, L::kAxisZ});
    holder = world.Create("GameObject", wheel);
    engine::GameObject* vessel = world.Create("Pottery", holder);
    vessel->AddComponent<engine::MeshFilter>();
    vessel->AddComponent<engine::MeshRenderer>();
    vessel->AddComponent<engine::MeshCollider>();
    matcher = vessel->AddComponent<Kilnvale::ProbesMatcher>();
    pottery = vessel->AddComponent<Kilnvale::Pottery>();
    // Sizes are assigned before Create(), which builds the mesh from them; changing them later
    // would need another build.
    pottery->OuterRadius = L::kOuterRadius;
    pottery->InnerRadius = L::kInnerRadius;
    pottery->Height = L::kHeight;
    pottery->layer = L::kLayer;
    pottery->DropRatio = L::kDropRatio;
    pottery->Create();
}

engine::Vec2 WheelRig::ScreenPointOnWall(float side, float worldY) const {
    namespace L = Kilnvale::WheelLayout;
    // Solves x² + z² = R² for the side nearer the camera: with radius 5 and side 3, z would be -4.
    // `side` must not exceed the radius, or the root is not a number. The layout's radius is used,
    // so the point ignores any later reshaping of the wall.
    const float z = -std::sqrt(L::kOuterRadius * L::kOuterRadius - side * side);
    const engine::Vec3 p = camera->WorldToScreenPoint({L::kAxisX + side, worldY, L::kAxisZ + z});
    return {p.x, p.y};
}

}  // namespace shaping_test
