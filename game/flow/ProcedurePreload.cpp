/*
 * Loads the config, data tables, dictionary and font the game needs, then moves on to the menu
 * scene. OnEnter requests each asset through Load, which enters it in loaded_ as not done; the
 * callbacks mark it done once its text has been applied. OnUpdate polls that map and leaves only
 * when no entry is still false, so an asset that fails to parse holds the game here.
 */
#include "game/flow/ProcedurePreload.h"

#include "engine/core/Log.h"
#include "framework/datatable/rows/DREntity.h"
#include "framework/datatable/rows/DRMusic.h"
#include "framework/datatable/rows/DRScene.h"
#include "framework/datatable/rows/DRSound.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/datatable/rows/DRUISound.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/ResourceComponent.h"
#include "game/flow/AssetUtility.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/ProcedureChangeScene.h"

namespace Kilnvale {

namespace {
// A function-local static is built on first use, so it needs no initialisation order between
// source files. It stays empty until the font asset has arrived.
std::string& FontPath() {
    static std::string path;
    return path;
}

// Hands a loaded text to the component that keeps its kind of data. Returns false and fills error
// when parsing fails; on success error is left alone.
bool ApplyText(const std::string& name, engine::ContentKind kind, const std::string& text, std::string& error) {
    using engine::ContentKind;
    engine::LoadResult<> r;
    if (kind == ContentKind::Config) {
        r = GameEntry::Config->Values().AddConfigs(text, name);
    } else if (kind == ContentKind::Localization) {
        r = GameEntry::Localization->Texts().AddDictionary(text, name);
    } else if (kind == ContentKind::Table) {
        auto& tables = GameEntry::DataTable->Tables();
        // The name picks the row type the text is parsed into and must match exactly. A new table
        // needs a branch here as well as an entry in the list in OnEnter.
        if (name == "Entity")
            r = tables.LoadDataTable<framework::DREntity>(text);
        else if (name == "Music")
            r = tables.LoadDataTable<framework::DRMusic>(text);
        else if (name == "Scene")
            r = tables.LoadDataTable<framework::DRScene>(text);
        else if (name == "Sound")
            r = tables.LoadDataTable<framework::DRSound>(text);
        else if (name == "UIForm")
            r = tables.LoadDataTable<framework::DRUIForm>(text);
        else if (name == "UISound")
            r = tables.LoadDataTable<framework::DRUISound>(text);
    }
    if (!r.Ok()) error = r.ErrorText();
    return r.Ok();
}
}  // namespace

const std::string& ProcedurePreload::MainFontPath() { return FontPath(); }

void ProcedurePreload::OnEnter(ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    // Marks from an earlier entry would let OnUpdate leave before the new loads are done.
    loaded_.clear();
    using engine::ContentKind;
    Load(AssetUtility::GetConfigAsset("DefaultConfig"), static_cast<int>(ContentKind::Config),
         Constant::AssetPriority::ConfigAsset);
    // With the config, dictionary and font, these six make nine entries to wait for. All are
    // entered before OnEnter returns, so OnUpdate never sees a partial list.
    for (const char* table : {"Entity", "Music", "Scene", "Sound", "UIForm", "UISound"})
        Load(AssetUtility::GetDataTableAsset(table), static_cast<int>(ContentKind::Table),
             Constant::AssetPriority::DataTableAsset);
    Load(AssetUtility::GetDictionaryAsset("Default"), static_cast<int>(ContentKind::Localization),
         Constant::AssetPriority::DictionaryAsset);
    Load(AssetUtility::GetFontAsset("MainFont"), static_cast<int>(ContentKind::Font),
         Constant::AssetPriority::FontAsset);
}

void ProcedurePreload::Load(const std::string& name, int kindValue, int priority) {
    const auto kind = static_cast<engine::ContentKind>(kindValue);
    // The kind is part of the key, so two assets of different kinds may share a name without
    // sharing a mark.
    const std::string key = std::string(engine::ContentKindName(kind)) + ":" + name;
    // Entered before the request goes out: a callback that ran at once would otherwise have its
    // true overwritten, and OnUpdate would wait forever.
    loaded_[key] = false;
    framework::LoadAssetCallbacks callbacks;
    // The key and kind are captured by value because the callback may run after Load has returned;
    // the raw this requires the procedure to outlive its pending loads.
    callbacks.success = [this, key, kind](const std::string& assetName, std::any asset, float, framework::UserData&) {
        auto* text = std::any_cast<std::shared_ptr<framework::TextAsset>>(&asset);
        std::string error;
        if (!text) return;
        if (kind == engine::ContentKind::Font) {
            // For the font, the asset's text is itself the path that MainFontPath returns; nothing
            // is parsed.
            FontPath() = (*text)->text;
        } else if (!ApplyText(assetName, kind, (*text)->text, error)) {
            engine::Log::Error("Can not load '" + assetName + "': " + error);
            // Returning here skips the mark below, so a config, table or dictionary that does not
            // parse keeps the procedure waiting.
            return;
        }
        loaded_[key] = true;
        engine::Log::Info("Load '" + assetName + "' OK.");
    };
    callbacks.failure = [this, key, kind](const std::string& assetName, const std::string& error,
                                          framework::UserData&) {
        engine::Log::Error("Can not load '" + assetName + "': " + error);
        // The game plays without its font (the texts are not drawn, which the renderer says once);
        // without its tables or dictionary it cannot, and stays here with the error above.
        if (kind == engine::ContentKind::Font) loaded_[key] = true;
    };
    GameEntry::Resource->LoadAsset(name, kind, priority, std::move(callbacks));
}

void ProcedurePreload::OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    for (auto& [name, done] : loaded_)
        if (!done) return;
    // "Scene.Menu" comes from the config loaded above, and the next procedure looks the scene up
    // in the "Scene" table, so neither step may run before the loop has passed.
    fsm.SetData<std::int32_t>("NextSceneId", GameEntry::Config->GetInt("Scene.Menu"));
    ChangeProcedure<ProcedureChangeScene>(fsm);
}

}  // namespace Kilnvale
