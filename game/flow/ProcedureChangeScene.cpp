/*
 * Swaps the loaded scenes for a new one and then hands over to the menu or main procedure. OnEnter
 * subscribes to the load events, clears away the old scenes and starts the load; the event
 * handlers and Load only set flags, and OnUpdate acts on them. That keeps procedure changes and
 * the fallback to the menu out of the event callbacks. OnLeave ends the subscriptions.
 */
#include "game/flow/ProcedureChangeScene.h"

#include "engine/core/Log.h"
#include "framework/datatable/rows/DRScene.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/EntityComponent.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/FrameworkEvents.h"
#include "framework/runtime/SceneComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/AssetUtility.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/ProcedureMenu.h"

namespace Kilnvale {

void ProcedureChangeScene::OnEnter(ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    isChangeSceneComplete_ = false;
    successToken_ = GameEntry::Event->Subscribe(framework::LoadSceneSuccessEventArgs::EventId(),
                                                [this](void*, framework::GameEventArgs& args) {
                                                    auto& e = static_cast<framework::LoadSceneSuccessEventArgs&>(args);
                                                    // Scene events reach all subscribers, so the user
                                                    // data given to LoadScene tells this procedure's own
                                                    // load from others.
                                                    if (framework::UserDataAs<ProcedureChangeScene>(e.userData) != this)
                                                        return;
                                                    engine::Log::Info("Load scene '" + e.sceneAssetName + "' OK.");
                                                    // An id of 0 or less means the scene has no music of
                                                    // its own to start.
                                                    if (backgroundMusicId_ > 0)
                                                        GameEntry::Sound->PlayMusic(backgroundMusicId_);
                                                    isChangeSceneComplete_ = true;
                                                });
    failureToken_ = GameEntry::Event->Subscribe(
        framework::LoadSceneFailureEventArgs::EventId(), [this](void*, framework::GameEventArgs& args) {
            auto& e = static_cast<framework::LoadSceneFailureEventArgs&>(args);
            if (framework::UserDataAs<ProcedureChangeScene>(e.userData) != this) return;
            engine::Log::Error("Load scene '" + e.sceneAssetName + "' failure, error message '" + e.errorMessage +
                               "'.");
            failed_ = true;
        });

    GameEntry::Sound->StopAllLoadingSounds();
    GameEntry::Entity->HideAllLoadingEntities();
    for (const std::string& name : GameEntry::Scene->GetLoadedSceneAssetNames()) GameEntry::Scene->UnloadScene(name);
    GameEntry::Base->ResetNormalGameSpeed();

    // This must stand before Load, which sets the flag at once when the scene has no table row;
    // clearing it afterwards would lose that failure and leave OnUpdate waiting.
    failed_ = false;
    // Without "NextSceneId" the id is 0, which is looked up like any other and fails if the table
    // has no such row.
    Load(fsm.GetDataOr<std::int32_t>("NextSceneId", 0));
}

void ProcedureChangeScene::Load(std::int32_t sceneId) {
    // Set before the row lookup, so that even a missing row leaves OnUpdate knowing whether the
    // menu was what failed.
    changeToMenu_ = sceneId == kMenuSceneId;
    auto* table = GameEntry::DataTable->GetDataTable<framework::DRScene>();
    const framework::DRScene* row = table ? table->GetDataRow(sceneId) : nullptr;
    if (!row) {
        engine::Log::Warning("Can not load scene '" + std::to_string(sceneId) + "' from data table.");
        failed_ = true;
        return;
    }
    // Kept until the success event, since the music starts only once the scene is loaded.
    backgroundMusicId_ = row->backgroundMusicId;
    GameEntry::Scene->LoadScene(AssetUtility::GetSceneAsset(row->assetName), Constant::AssetPriority::SceneAsset, this);
}

void ProcedureChangeScene::OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    if (failed_) {
        // Waiting here would strand the player in an empty scene: go back to the menu, or stop
        // when the menu itself is what cannot be loaded.
        failed_ = false;
        // Suppose scene 7 has no row: the first update clears the flag and loads scene 1. If that
        // fails too, changeToMenu_ is now true and the next update shuts the game down, so the
        // fallback cannot loop.
        if (changeToMenu_) {
            engine::Log::Error("The menu scene cannot be loaded; the game stops.");
            framework::BaseComponent::Shutdown(framework::ShutdownType::Quit);
            return;
        }
        engine::Log::Error("The scene change failed; back to the menu.");
        Load(kMenuSceneId);
        return;
    }
    if (!isChangeSceneComplete_) return;
    if (changeToMenu_)
        ChangeProcedure<ProcedureMenu>(fsm);
    else
        ChangeProcedure<ProcedureMain>(fsm);
}

void ProcedureChangeScene::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
    // On shutdown the event component may already be gone. Otherwise both handlers must go,
    // because each entry subscribes anew and a leftover one would handle the same load twice.
    if (GameEntry::Event) {
        GameEntry::Event->Unsubscribe(framework::LoadSceneSuccessEventArgs::EventId(), successToken_);
        GameEntry::Event->Unsubscribe(framework::LoadSceneFailureEventArgs::EventId(), failureToken_);
    }
    ProcedureBase::OnLeave(fsm, isShutdown);
}

}  // namespace Kilnvale
