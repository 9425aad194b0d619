/*
 * Builds the game in a fixed order: process-wide state is cleared, the shelf is loaded and made
 * current, then the framework is created and given its UI groups, entity groups, procedures and
 * entry object. Teardown runs the other way, so the framework goes while the shelf is still there.
 */
#include "game/GameApp.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/EntityComponent.h"
#include "framework/runtime/ProcedureComponent.h"
#include "framework/runtime/UIComponent.h"
#include "framework/storage/MemoryDataFolder.h"
#include "game/GameTypes.h"
#include "game/flow/ApplicationRestart.h"
#include "game/flow/GameEntry.h"
#include "game/flow/GamePause.h"
#include "game/flow/ProcedureChangeScene.h"
#include "game/flow/ProcedureLaunch.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/ProcedureMenu.h"
#include "game/flow/ProcedurePreload.h"
#include "game/flow/ProcedureSplash.h"
#include "game/publisher/QuilletSDKHelper.h"
#include "game/shelf/Shelf.h"

namespace Kilnvale {

namespace {
// Every form and scene is laid out on a 1080 x 1920 portrait canvas; other windows show that
// screen whole, centred, with the background around it.
constexpr float kLayoutAspect = 9.0f / 16.0f;
}  // namespace

GameApp::GameApp(engine::Engine& engine, const GameOptions& options) {
    engine.SetViewAspect(kLayoutAspect);
    RegisterGameTypes(engine::TypeRegistry::Instance());
    // These calls reset state held outside this object, so a second game in the same process
    // doesn't start with the last one's shutdown request, restart or pause.
    framework::BaseComponent::ClearShutdownRequest();
    ApplicationRestart::Clear();
    GamePause::Reset();
    QuilletSDKHelper::SetForceNoSdk(options.noSdk);
    QuilletSDKHelper::SetAnalyticsPath(options.analyticsPath);
    pieces_ = options.pieces ? options.pieces : std::make_shared<framework::MemoryDataFolder>();
    // The shelf is handed a reference to the folder. pieces_ is declared before shelf_ in the
    // class, so it is destroyed after it.
    shelf_ = std::make_unique<Shelf>(*pieces_);
    shelf_->Load();
    Shelf::SetCurrent(shelf_.get());
    framework_ = std::make_unique<framework::Framework>(
        engine, framework::FrameworkOptions{options.contentRoot, options.settingsPath});

    // Components can be looked up only from here on, once the framework exists.
    auto* ui = framework::GameFrameworkEntry::GetComponent<framework::UIComponent>();
    ui->AddUIGroup("Background", 0);
    ui->AddUIGroup("Default", 10);
    ui->AddUIGroup("HUD", 20);
    ui->AddUIGroup("Dialog", 30);
    ui->AddUIGroup("Pause", 40);
    auto* entities = framework::GameFrameworkEntry::GetComponent<framework::EntityComponent>();
    entities->AddEntityGroup("PotteryItem");
    entities->AddEntityGroup("Effect");

    std::vector<std::unique_ptr<framework::ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<ProcedureLaunch>());
    procedures.push_back(std::make_unique<ProcedureSplash>());
    procedures.push_back(std::make_unique<ProcedurePreload>());
    procedures.push_back(std::make_unique<ProcedureChangeScene>());
    procedures.push_back(std::make_unique<ProcedureMenu>());
    procedures.push_back(std::make_unique<ProcedureMain>());
    framework::GameFrameworkEntry::GetComponent<framework::ProcedureComponent>()->Configure(
        std::move(procedures), [](framework::ProcedureManager& m) { m.StartProcedure<ProcedureLaunch>(); });

    // The entry object lives on the framework's root and starts with the first frame.
    framework_->Root()->AddComponent<GameEntry>();
}

GameApp::~GameApp() {
    // Reset by hand, ahead of the members' own destruction, so that whatever the framework tears
    // down can still reach the current shelf.
    framework_.reset();
    GameEntry::Reset();
    // If another shelf has been made current in the meantime, it stays current.
    if (Shelf::Current() == shelf_.get()) Shelf::SetCurrent(nullptr);
}

}  // namespace Kilnvale
