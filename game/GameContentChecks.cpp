/*
 * Checks the shipped content against what the game's code expects of it, so that a missing row,
 * asset, part or clip event shows up as a content error and not as a game that hangs.
 * AddGameContentChecks registers the checks by name; each takes the library and appends its
 * findings to a shared error list, and most go on after an error to report as much as they can.
 * Tables, configuration and levels are read as data, while the teapot check builds objects in an
 * engine of its own and the clip check walks the object trees of scenes and templates.
 */
#include "game/GameContentChecks.h"

#include <algorithm>
#include <set>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/DocumentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/config/Config.h"
#include "framework/core/JsonText.h"
#include "framework/datatable/DataTable.h"
#include "framework/datatable/rows/DREntity.h"
#include "framework/datatable/rows/DRMusic.h"
#include "framework/datatable/rows/DRScene.h"
#include "framework/datatable/rows/DRSound.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/datatable/rows/DRUISound.h"
#include "framework/localization/Localization.h"
#include "game/TextFitCheck.h"
#include "game/finishing/NumberText.h"
#include "game/flow/AssetUtility.h"
#include "game/flow/CommonUtility.h"
#include "game/flow/Constant.h"
#include "game/flow/StepManager.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

namespace {
using engine::ContentError;
using engine::ContentKind;
using engine::ContentLibrary;
using Errors = std::vector<ContentError>;

// The loader's errors, each placed in `file`.
void AddErrorsOf(const engine::LoadResult<>& result, const std::string& file, Errors& errors) {
    // The object and field are left empty because ToString already carries the details of the
    // error into the message.
    for (const ContentError& e : result.errors) errors.push_back({file, "", "", e.ToString()});
}

// What a table row names, as the game looks it up: a scene, a form or entity template, a sound.
struct RowAsset {
    ContentKind kind;
    // Turns a row's assetName into the name the library knows the asset by.
    std::string (*name)(const std::string& assetName);
};
// For sounds and scenes, whose rows already hold the library's own name.
std::string Same(const std::string& name) { return name; }
std::string FormTemplate(const std::string& name) { return AssetUtility::GetUIFormAsset(name); }
std::string EntityTemplate(const std::string& name) { return AssetUtility::GetEntityAsset(name); }

// Loads the table, then checks that every id the game asks for has a row whose asset exists: a
// missing one leaves the game waiting for a form or a scene that never comes. Rows the game never
// asks for are left alone.
template <class Row>
void CheckTable(ContentLibrary& lib, const std::string& name, RowAsset asset, std::initializer_list<int> gameIds,
                Errors& errors) {
    std::string text, error;
    const std::string file = lib.FindFile(ContentKind::Table, name);
    // A table that can't be read or parsed ends the check here, so the list gets the real cause
    // and not one missing row for every id.
    if (!lib.ReadText(ContentKind::Table, name, text, error)) {
        errors.push_back({file, "", "", error});
        return;
    }
    framework::DataTable<Row> table(name);
    if (engine::LoadResult<> loaded = table.Load(text); !loaded) {
        AddErrorsOf(loaded, file, errors);
        return;
    }
    for (int id : gameIds) {
        const Row* row = table.GetDataRow(id);
        if (!row) {
            errors.push_back({file, "", "", "no row " + std::to_string(id) + ", which the game uses"});
            continue;
        }
        const std::string assetName = asset.name(row->assetName);
        // The row is fine but its asset isn't, so the error points at the field, as in "row
        // 2.AssetName", with the library's own message for a missing asset.
        if (lib.FindFile(asset.kind, assetName).empty())
            errors.push_back(
                {file, "", "row " + std::to_string(id) + ".AssetName", lib.MissingMessage(asset.kind, assetName)});
    }
}

void CheckTables(ContentLibrary& lib, Errors& errors) {
    namespace S = Constant::Sound;
    namespace U = Constant::UISound;
    namespace E = Constant::EntityType;
    namespace C = Constant::ConfigSceneId;
    // The form ids are an enumeration, while CheckTable takes plain integers.
    auto form = [](UIFormId id) { return static_cast<int>(id); };
    CheckTable<framework::DREntity>(lib, "Entity", {ContentKind::Template, EntityTemplate},
                                    {E::PotteryTeapot, E::PotteryTeapot1, E::PotteryTeapot2}, errors);
    CheckTable<framework::DRMusic>(lib, "Music", {ContentKind::Sound, Same}, {1, 2, 3}, errors);
    CheckTable<framework::DRScene>(lib, "Scene", {ContentKind::Scene, Same}, {C::StepFiring, C::Settlement}, errors);
    CheckTable<framework::DRSound>(
        lib, "Sound", {ContentKind::Sound, Same},
        {S::aumud, S::aurotate, S::audrag, S::audrill, S::aucut, S::auset, S::aucover, S::aupress, S::aufire, S::audesk,
         S::auaround, S::aufall, S::auok, S::aubow, S::au321, S::aufire1},
        errors);
    CheckTable<framework::DRUIForm>(
        lib, "UIForm", {ContentKind::Template, FormTemplate},
        {form(UIFormId::DialogForm), form(UIFormId::MenuForm), form(UIFormId::SettingForm), form(UIFormId::AboutForm),
         form(UIFormId::MainForm), form(UIFormId::FlatForm), form(UIFormId::DeformForm), form(UIFormId::HoleForm),
         form(UIFormId::SealForm), form(UIFormId::FiringForm), form(UIFormId::CompForm), form(UIFormId::MessageForm)},
        errors);
    CheckTable<framework::DRUISound>(lib, "UISound", {ContentKind::Sound, Same},
                                     {U::auclick, U::aucomple, U::aushow, U::auchose}, errors);
}

// The two halves are independent: a configuration that can't be read is reported and the
// dictionary is still checked.
void CheckConfigAndDictionary(ContentLibrary& lib, Errors& errors) {
    std::string text, error;
    const std::string configFile = lib.FindFile(ContentKind::Config, "DefaultConfig");
    if (!lib.ReadText(ContentKind::Config, "DefaultConfig", text, error)) {
        errors.push_back({configFile, "", "", error});
    } else {
        framework::Config config;
        AddErrorsOf(config.AddConfigs(text, "DefaultConfig"), configFile, errors);
        // The scene ids are read as integers, and a scene id must name a row of the scene table.
        framework::DataTable<framework::DRScene> scenes("Scene");
        std::string tableText;
        // Without a usable scene table the row test below is skipped; the table's own errors come
        // from CheckTables.
        const bool haveScenes = lib.ReadText(ContentKind::Table, "Scene", tableText, error) && scenes.Load(tableText);
        nlohmann::json document;
        // The text is parsed a second time to get at the raw JSON values, so that a scene id
        // written as something other than an integer can be told apart and quoted in the message.
        framework::ParseJsonText(text, document);
        for (const char* key : {"Scene.Menu", "Scene.Main"}) {
            const auto value = document.is_object() ? document.find(key) : document.end();
            std::int32_t id = 0;
            // This test must come first, as the next branch dereferences value, which is the end
            // iterator when the key is absent or the document isn't an object.
            if (!config.HasConfig(key) || value == document.end())
                errors.push_back({configFile, "", key, "missing configuration value"});
            else if (!engine::JsonToInteger(*value, id))
                errors.push_back({configFile, "", key, "expected a scene id (an integer), found " + value->dump()});
            else if (haveScenes && !scenes.HasDataRow(id))
                errors.push_back({configFile, "", key, "no row " + std::to_string(id) + " in the scene table"});
        }
    }
    const std::string dictFile = lib.FindFile(ContentKind::Localization, "Default");
    if (!lib.ReadText(ContentKind::Localization, "Default", text, error)) {
        errors.push_back({dictFile, "", "", error});
    } else {
        framework::Localization texts;
        AddErrorsOf(texts.AddDictionary(text, "Default"), dictFile, errors);
    }
}

// Every level's bands cover 0 to 100 in whole percents, and every level has a reject band.
void CheckLevels(ContentLibrary& lib, Errors& errors) {
    auto result = lib.InstantiateTemplate("Entities/Step");
    const std::string file = lib.FindFile(ContentKind::Template, "Entities/Step");
    // The pointer belongs to the object held by result, which therefore has to live as long as
    // step is used.
    auto* step = result.value ? result.value->GetComponent<StepManager>() : nullptr;
    if (!step) {
        errors.push_back({file, "Step", "", "the step configuration needs a StepManager on its root"});
        return;
    }
    // No return here: the levels that do exist are still checked below.
    if (step->LevelCount() < 3)
        errors.push_back({file, "Step", "StepManager.configData", "levels 0, 1 and 2 are required"});
    for (int level = 0; level < step->LevelCount(); ++level) {
        // levelConfig follows the chosen level, so SetLevel has to come before it is read.
        step->SetLevel(level);
        const LevelConfig& config = *step->levelConfig;
        const std::string field = "StepManager.configData[" + std::to_string(level) + "]";
        if (!config.GetResult(TeapotResult::FeiPin))
            errors.push_back({file, "Step", field, "the level has no FeiPin band"});
        // Tries 101 whole percents and stops at the first gap, so a hole from 40 to 49 is reported
        // once, as 40%.
        for (int percent = 0; percent <= 100; ++percent)
            if (!config.GetResultByPercent(static_cast<float>(percent))) {
                errors.push_back({file, "Step", field, "no result band holds " + std::to_string(percent) + "%"});
                break;
            }
        // The settlement subtracts in single precision; the player subtracts what is written.
        for (std::size_t i = 0; i < config.results.size(); ++i) {
            const LevelResultConfig& band = config.results[i];
            // In single precision 100.1 - 100 comes to about 0.0999985 and not 0.1, so the text
            // drawn from the difference can stray from the one worked out from the written
            // numbers. The two are compared as text because that is what the player sees.
            const std::string shown = NumberText::Revenue(band.showCost, band.showPrice);
            const std::string written = NumberText::WrittenRevenue(band.showCost, band.showPrice);
            if (shown != written)
                errors.push_back({file, "Step", field + ".results[" + std::to_string(i) + "]",
                                  "the revenue shows as " + shown + " where " + NumberText::General(band.showPrice) +
                                      " - " + NumberText::General(band.showCost) + " is " + written +
                                      "; choose a cost and price whose difference prints exactly"});
        }
    }
}

// A teapot template as the entity component shows it: the logic joins the template's root.
void CheckTeapotSeats(engine::GameObject& root, const std::string& file, Errors& errors) {
    // The template holds no Teapot of its own, and no entity component runs here, so the logic is
    // added and OnInit is called by hand, with empty user data, before the parts are read.
    auto* teapot = root.AddComponent<Teapot>();
    framework::UserData none;
    teapot->OnInit(none);
    for (const char* part :
         {Constant::TeapotPart::hugaizi, Constant::TeapotPart::bashou, Constant::TeapotPart::huzui}) {
        auto it = teapot->Parts().find(part);
        // A part that is absent and one with two or four variants give the same error: the count
        // must be exactly three.
        if (it == teapot->Parts().end() || it->second.size() != 3)
            errors.push_back({file, root.name(), "", std::string("the teapot needs three variants of ") + part});
    }
    // FixPartsPosition returns nothing that is used here; its trouble is read from the log. The
    // capture therefore starts just before the call, and records of Warning level or higher become
    // content errors.
    engine::LogCapture log;
    teapot->FixPartsPosition();
    for (const engine::LogRecord& r : log.Records())
        if (r.level >= engine::LogLevel::Warning)
            errors.push_back({file, root.name(), "", "a part cannot seat on the body: " + r.message});
}

// Every level names a teapot the entity table knows, and that teapot seats its handles and spouts
// on its stand-in body, fitted as the game fits them to a throw, with three variants of each part.
void CheckLevelTeapots(ContentLibrary& lib, Errors& errors) {
    auto stepResult = lib.InstantiateTemplate("Entities/Step");
    auto* step = stepResult.value ? stepResult.value->GetComponent<StepManager>() : nullptr;
    std::string text, error;
    framework::DataTable<framework::DREntity> entities("Entity");
    // Evaluated from left to right, so the table is parsed only once its text has been read.
    if (!step || !lib.ReadText(ContentKind::Table, "Entity", text, error) || !entities.Load(text))
        return;  // reported above
    const std::string stepFile = lib.FindFile(ContentKind::Template, "Entities/Step");
    engine::Engine fitting;  // ray casts need a world of their own
    engine::Scene* scene = fitting.Scenes().CreateScene("TeapotSeats");
    std::set<std::int32_t> seen;
    for (int level = 0; level < step->LevelCount(); ++level) {
        step->SetLevel(level);
        const std::int32_t type = step->levelConfig->teapotType;
        const framework::DREntity* row = entities.GetDataRow(type);
        // This test stands before the one for repeated types, so two levels that name the same
        // unknown entity are both reported, each under its own field.
        if (!row) {
            errors.push_back({stepFile, "Step", "StepManager.configData[" + std::to_string(level) + "].teapotType",
                              "no entity " + std::to_string(type) + " in the \"Entity\" table"});
            continue;
        }
        // Levels may share a teapot. insert returns false in second for a type already seen, so
        // each teapot is built and seated just once.
        if (!seen.insert(type).second) continue;
        const std::string name = "Entities/" + row->assetName;
        auto made = lib.InstantiateTemplate(name);
        // The object moves into the scene of the fitting engine before it is checked, because
        // seating the parts casts rays against that world. The scene owns it from then on.
        if (made.value)
            CheckTeapotSeats(*scene->AddRoot(std::move(made.value)), lib.FindFile(ContentKind::Template, name), errors);
        // (a template that does not load is named by the template check)
    }
}

// "Main" has "Steps" with one root per step, each with a camera child, and "Always/Objects/ni".
void CheckMainScene(ContentLibrary& lib, Errors& errors) {
    auto result = lib.LoadScene("Main");
    const std::string file = lib.FindFile(ContentKind::Scene, "Main");
    engine::GameObject* steps = nullptr;
    engine::GameObject* always = nullptr;
    // Both roots are looked for in one pass; the pointers stay owned by result, which lives to the
    // end of the function.
    for (auto& root : result.value) {
        if (root->name() == "Steps") steps = root.get();
        if (root->name() == "Always") always = root.get();
    }
    if (!steps) {
        errors.push_back({file, "", "", "the main scene has no root \"Steps\""});
        return;
    }
    for (const char* name : {Constant::Step::StepFlat, Constant::Step::StepDeform, Constant::Step::StepHole,
                             Constant::Step::StepComp, Constant::Step::StepSeal, Constant::Step::StepFiring}) {
        // Find gives null for a name that isn't there; the loop then goes on, so all missing step
        // roots are listed in one run.
        engine::Transform* root = steps->transform()->Find(name);
        if (!root) {
            errors.push_back({file, std::string("Steps/") + name, "", "missing step root"});
            continue;
        }
        // Only direct children count: a camera two levels below the step root doesn't satisfy
        // this.
        if (!CommonUtility::GetChild<engine::Camera>(root))
            errors.push_back(
                {file, std::string("Steps/") + name, "", "a step root needs a direct child with a camera"});
    }
    // The path is relative to the "Always" root, and the null test has to come first.
    if (!always || !always->transform()->Find("Objects/ni"))
        errors.push_back({file, "Always", "", "missing \"Always/Objects/ni\""});
}
}  // namespace

// Every clip event must reach a method of the animated object, and the events that let a player
// act must be there at all: without them a step waits for a call that never comes.
void CheckClipEvents(ContentLibrary& lib, Errors& errors) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    // Gathers the function names from the clips of all scenes and templates; the test for the
    // needed events can run only after both loops.
    std::set<std::string> called;
    // A lambda can't name itself, so it is passed in as self to walk the children. The return type
    // is written out because the recursive call needs it before it could be deduced.
    auto checkObject = [&](engine::GameObject& object, const std::string& file, const std::string& path,
                           auto& self) -> void {
        for (auto* animation : object.GetComponents<engine::Animation>()) {
            std::vector<const engine::AnimationClip*> clips;
            // The animation keeps its default clip apart from its list, and either may hold null.
            if (animation->clip) clips.push_back(animation->clip.get());
            for (const auto& clip : animation->clips)
                if (clip) clips.push_back(clip.get());
            for (const engine::AnimationClip* clip : clips) {
                // A clip counts as empty only when it has no length, no curves and no events; one
                // that merely fires an event at time 0 is accepted.
                if (clip->length <= 0.0f && clip->curves.empty() && clip->events.empty())
                    errors.push_back({file, path, "Animation", "clip '" + clip->name + "' is empty"});
                for (const auto& event : clip->events) {
                    // Recorded before the receiver is looked for, so an event that nothing answers
                    // is reported as such, and not also as one that no clip calls.
                    called.insert(event.function);
                    bool found = false;
                    for (auto& component : object.Components()) {
                        const engine::Component& c = *component;
                        // typeid on a reference to a polymorphic object gives its actual class,
                        // and it is under that class that the registry is asked for the method. An
                        // unregistered component has no info and can't count as a receiver.
                        if (const engine::TypeInfo* info = registry.Find(typeid(c));
                            info && info->FindMethod(event.function))
                            found = true;
                    }
                    if (!found)
                        errors.push_back({file, path, "Animation",
                                          "clip '" + clip->name + "' calls '" + event.function +
                                              "', which no component of the object has"});
                    // An event right at the end is allowed: in a clip of length 2, one at 2.0
                    // passes and one at 2.5 is reported.
                    if (event.time > clip->length)
                        errors.push_back({file, path, "Animation",
                                          "clip '" + clip->name + "' calls '" + event.function + "' after its end"});
                }
            }
        }
        // The path grows with each level, as in "Always/Objects/ni", so an error names the exact
        // object.
        for (auto& child : object.children()) self(*child, file, path + "/" + child->name(), self);
    };
    for (const auto& name : lib.List(ContentKind::Scene)) {
        auto scene = lib.LoadScene(name);
        for (auto& root : scene.value)
            checkObject(*root, lib.FindFile(ContentKind::Scene, name), root->name(), checkObject);
    }
    for (const auto& name : lib.List(ContentKind::Template)) {
        auto made = lib.InstantiateTemplate(name);
        // A template that failed to load has no value and is skipped.
        if (made.value)
            checkObject(*made.value, lib.FindFile(ContentKind::Template, name), made.value->name(), checkObject);
    }
    // The tool takes input, strikes, and the wheel step starts, only when these are called.
    for (const char* needed : {"EnableFlat", "OnFlatDone", "OnMoveDone"})
        if (!called.contains(needed))
            errors.push_back({lib.FolderPath(ContentKind::Clip), "", "",
                              std::string("no clip calls '") + needed + "': its step can never be played"});
}

// The order puts causes first: CheckLevelTeapots returns silently when the step template or the
// entity table is unusable, relying on game.levels and game.tables to have reported it. A check
// removed from this list takes such reports with it.
void AddGameContentChecks() {
    engine::AddContentCheck({"game.tables", CheckTables});
    engine::AddContentCheck({"game.config", CheckConfigAndDictionary});
    engine::AddContentCheck({"game.levels", CheckLevels});
    engine::AddContentCheck({"game.levelTeapots", CheckLevelTeapots});
    engine::AddContentCheck({"game.mainScene", CheckMainScene});
    engine::AddContentCheck({"game.clipEvents", CheckClipEvents});
    engine::AddContentCheck({"game.textFit", CheckTextFit});
}

}  // namespace Kilnvale
