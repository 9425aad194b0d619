/*
 * Fills the static pointers through which the game reaches the framework, and later loads the step
 * manager. Start fetches the components first, since the delayed routine relies on Resource and
 * BuiltinData. That routine waits, requests the "Step" asset, and its success callback puts a copy
 * into the scene and publishes the manager in Step. Until that has happened, and after Reset,
 * users of Step have to expect null.
 */
#include "game/flow/GameEntry.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/BuiltinDataComponent.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/EntityComponent.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/FsmComponent.h"
#include "framework/runtime/ProcedureComponent.h"
#include "framework/runtime/ResourceComponent.h"
#include "framework/runtime/SceneComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/AssetUtility.h"
#include "game/flow/StepManager.h"

namespace Kilnvale {

// These pointers are plain references that GameEntry does not own: clearing them deletes nothing.
framework::BaseComponent* GameEntry::Base = nullptr;
framework::ConfigComponent* GameEntry::Config = nullptr;
framework::DataTableComponent* GameEntry::DataTable = nullptr;
framework::EntityComponent* GameEntry::Entity = nullptr;
framework::EventComponent* GameEntry::Event = nullptr;
framework::FsmComponent* GameEntry::Fsm = nullptr;
framework::LocalizationComponent* GameEntry::Localization = nullptr;
framework::ProcedureComponent* GameEntry::Procedure = nullptr;
framework::ResourceComponent* GameEntry::Resource = nullptr;
framework::SceneComponent* GameEntry::Scene = nullptr;
framework::SettingComponent* GameEntry::Setting = nullptr;
framework::SoundComponent* GameEntry::Sound = nullptr;
framework::UIComponent* GameEntry::UI = nullptr;
framework::BuiltinDataComponent* GameEntry::BuiltinData = nullptr;
StepManager* GameEntry::Step = nullptr;

void GameEntry::Start() {
    InitBuiltinComponents();
    InitCustomComponents();
}

void GameEntry::OnDestroy() { Reset(); }

// A new static pointer has to be added here too, or it would keep its old address after the others
// are cleared.
void GameEntry::Reset() {
    Base = nullptr;
    Config = nullptr;
    DataTable = nullptr;
    Entity = nullptr;
    Event = nullptr;
    Fsm = nullptr;
    Localization = nullptr;
    Procedure = nullptr;
    Resource = nullptr;
    Scene = nullptr;
    Setting = nullptr;
    Sound = nullptr;
    UI = nullptr;
    BuiltinData = nullptr;
    Step = nullptr;
}

void GameEntry::InitBuiltinComponents() {
    using framework::GameFrameworkEntry;
    Base = GameFrameworkEntry::GetComponent<framework::BaseComponent>();
    Config = GameFrameworkEntry::GetComponent<framework::ConfigComponent>();
    DataTable = GameFrameworkEntry::GetComponent<framework::DataTableComponent>();
    Entity = GameFrameworkEntry::GetComponent<framework::EntityComponent>();
    Event = GameFrameworkEntry::GetComponent<framework::EventComponent>();
    Fsm = GameFrameworkEntry::GetComponent<framework::FsmComponent>();
    Localization = GameFrameworkEntry::GetComponent<framework::LocalizationComponent>();
    Procedure = GameFrameworkEntry::GetComponent<framework::ProcedureComponent>();
    Resource = GameFrameworkEntry::GetComponent<framework::ResourceComponent>();
    Scene = GameFrameworkEntry::GetComponent<framework::SceneComponent>();
    Setting = GameFrameworkEntry::GetComponent<framework::SettingComponent>();
    Sound = GameFrameworkEntry::GetComponent<framework::SoundComponent>();
    UI = GameFrameworkEntry::GetComponent<framework::UIComponent>();
}

// Runs after the built-in components because the routine it starts needs Resource. The routine is
// started on BuiltinData, so without that component no step configuration is requested.
void GameEntry::InitCustomComponents() {
    BuiltinData = framework::GameFrameworkEntry::GetComponent<framework::BuiltinDataComponent>();
    if (BuiltinData) engine::Engine::Current().Routines().Start(BuiltinData, LoadStepConfig(1.0f));
}

// A coroutine: the call in InitCustomComponents passes 1.0, so the asset is requested about a
// second after start, not during it.
engine::Routine GameEntry::LoadStepConfig(float waitTime) {
    co_await engine::WaitSeconds(waitTime);
    // Checked after the wait, not before, because Reset may have cleared the pointer in the
    // meantime.
    if (!Resource) co_return;
    framework::LoadAssetCallbacks callbacks;
    callbacks.success = [](const std::string& assetName, std::any asset, float, framework::UserData&) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // wrong asset reaches the error branch below.
        auto* doc = std::any_cast<std::shared_ptr<framework::TemplateAsset>>(&asset);
        std::unique_ptr<engine::GameObject> copy = doc && Resource ? Resource->Instantiate(**doc) : nullptr;
        // The raw pointer is taken while copy still owns the object, because copy is empty once it
        // has been moved to the parent.
        StepManager* manager = copy ? copy->GetComponent<StepManager>() : nullptr;
        // On this path the unique_ptr destroys any copy that was made, and Step keeps its previous
        // value.
        if (!manager || !BuiltinData) {
            engine::Log::Error("The asset '" + assetName + "' is not a step configuration template.");
            return;
        }
        copy->SetName("Step");
        // The copy becomes a sibling of the built-in data object, and the parent takes over
        // ownership.
        engine::GameObject* parent = BuiltinData->gameObject()->parent();
        if (parent) parent->AddChild(std::move(copy));
        Step = manager;
    };
    // A missing asset leaves the step manager unset, as the menu expects; it is logged by name.
    callbacks.failure = [](const std::string& assetName, const std::string& error, framework::UserData&) {
        engine::Log::Error("Can not load the step configuration '" + assetName + "': " + error);
    };
    // The callbacks capture nothing and use only the static pointers, so they do not depend on
    // this GameEntry object when the load finishes.
    Resource->LoadAsset(AssetUtility::GetEntityAsset("Step"), engine::ContentKind::Template, 50, std::move(callbacks));
}

}  // namespace Kilnvale
