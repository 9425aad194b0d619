#pragma once
// The game's door to the framework: static access to its components, the built-in data
// component, and the step manager once the "Step" asset has been loaded.
#include "engine/anim/RoutineRunner.h"
#include "engine/scene/Component.h"

namespace framework {
class BaseComponent;
class ConfigComponent;
class DataTableComponent;
class EntityComponent;
class EventComponent;
class FsmComponent;
class LocalizationComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class BuiltinDataComponent;
}  // namespace framework

namespace Kilnvale {

class StepManager;

class GameEntry : public engine::Component {
public:
    static framework::BaseComponent* Base;
    static framework::ConfigComponent* Config;
    static framework::DataTableComponent* DataTable;
    static framework::EntityComponent* Entity;
    static framework::EventComponent* Event;
    static framework::FsmComponent* Fsm;
    static framework::LocalizationComponent* Localization;
    static framework::ProcedureComponent* Procedure;
    static framework::ResourceComponent* Resource;
    static framework::SceneComponent* Scene;
    static framework::SettingComponent* Setting;
    static framework::SoundComponent* Sound;
    static framework::UIComponent* UI;
    static framework::BuiltinDataComponent* BuiltinData;
    // None until the "Step" asset has loaded.
    static StepManager* Step;

    void InitBuiltinComponents();
    void InitCustomComponents();
    // Forgets every reference (the process starts a new game, or a test ends).
    static void Reset();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadStepConfig(float waitTime);
};

}  // namespace Kilnvale
