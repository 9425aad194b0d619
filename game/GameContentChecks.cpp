#include "game/GameContentChecks.h"

#include <algorithm>
#include <set>

#include "engine/content/ContentCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/content/DocumentLoader.h"
#include "engine/scene/Scene.h"
#include "framework/config/Config.h"
#include "framework/datatable/DataTable.h"
#include "framework/datatable/rows/DREntity.h"
#include "framework/datatable/rows/DRMusic.h"
#include "framework/datatable/rows/DRScene.h"
#include "framework/datatable/rows/DRSound.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/datatable/rows/DRUISound.h"
#include "framework/localization/Localization.h"
#include "game/flow/Constant.h"
#include "engine/render/Camera.h"
#include "game/flow/CommonUtility.h"
#include "game/flow/StepManager.h"
#include "game/TextFitCheck.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

namespace {
using engine::ContentError;
using engine::ContentKind;
using engine::ContentLibrary;
using Errors = std::vector<ContentError>;

// The loader's errors, each placed in `file`.
void AddErrorsOf(const engine::LoadResult<>& result, const std::string& file, Errors& errors) {
    for (const ContentError& e : result.errors) errors.push_back({file, "", "", e.ToString()});
}

template <class Row>
void CheckTable(ContentLibrary& lib, const std::string& name, Errors& errors) {
    std::string text, error;
    const std::string file = lib.FindFile(ContentKind::Table, name);
    if (!lib.ReadText(ContentKind::Table, name, text, error)) {
        errors.push_back({file, "", "", error});
        return;
    }
    framework::DataTable<Row> table(name);
    AddErrorsOf(table.Load(text), file, errors);
}

void CheckTables(ContentLibrary& lib, Errors& errors) {
    CheckTable<framework::DREntity>(lib, "Entity", errors);
    CheckTable<framework::DRMusic>(lib, "Music", errors);
    CheckTable<framework::DRScene>(lib, "Scene", errors);
    CheckTable<framework::DRSound>(lib, "Sound", errors);
    CheckTable<framework::DRUIForm>(lib, "UIForm", errors);
    CheckTable<framework::DRUISound>(lib, "UISound", errors);
}

void CheckConfigAndDictionary(ContentLibrary& lib, Errors& errors) {
    std::string text, error;
    const std::string configFile = lib.FindFile(ContentKind::Config, "DefaultConfig");
    if (!lib.ReadText(ContentKind::Config, "DefaultConfig", text, error)) {
        errors.push_back({configFile, "", "", error});
    } else {
        framework::Config config;
        AddErrorsOf(config.AddConfigs(text, "DefaultConfig"), configFile, errors);
        for (const char* key : {"Scene.Menu", "Scene.Main"})
            if (!config.HasConfig(key)) errors.push_back({configFile, "", key, "missing configuration value"});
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
    auto* step = result.value ? result.value->GetComponent<StepManager>() : nullptr;
    if (!step) {
        errors.push_back({file, "Step", "", "the step configuration needs a StepManager on its root"});
        return;
    }
    if (step->LevelCount() < 3) errors.push_back({file, "Step", "StepManager.configData", "levels 0, 1 and 2 are required"});
    for (int level = 0; level < step->LevelCount(); ++level) {
        step->SetLevel(level);
        const LevelConfig& config = *step->levelConfig;
        const std::string field = "StepManager.configData[" + std::to_string(level) + "]";
        if (!config.GetResult(TeapotResult::FeiPin)) errors.push_back({file, "Step", field, "the level has no FeiPin band"});
        for (int percent = 0; percent <= 100; ++percent)
            if (!config.GetResultByPercent(static_cast<float>(percent))) {
                errors.push_back({file, "Step", field, "no result band holds " + std::to_string(percent) + "%"});
                break;
            }
    }
}

// A teapot template as the entity component shows it: the logic joins the template's root.
void CheckTeapotSeats(engine::GameObject& root, const std::string& file, Errors& errors) {
    auto* teapot = root.AddComponent<Teapot>();
    framework::UserData none;
    teapot->OnInit(none);
    for (const char* part : {Constant::TeapotPart::hugaizi, Constant::TeapotPart::bashou, Constant::TeapotPart::huzui}) {
        auto it = teapot->Parts().find(part);
        if (it == teapot->Parts().end() || it->second.size() != 3)
            errors.push_back({file, root.name(), "", std::string("the teapot needs three variants of ") + part});
    }
    engine::LogCapture log;
    teapot->FixPartsPosition();
    for (const engine::LogRecord& r : log.Records())
        if (r.level >= engine::LogLevel::Warning) errors.push_back({file, root.name(), "", "a part cannot seat on the body: " + r.message});
}

// Every level names a teapot the entity table knows, and that teapot seats its handles and spouts
// on its stand-in body, fitted as the game fits them to a throw, with three variants of each part.
void CheckLevelTeapots(ContentLibrary& lib, Errors& errors) {
    auto stepResult = lib.InstantiateTemplate("Entities/Step");
    auto* step = stepResult.value ? stepResult.value->GetComponent<StepManager>() : nullptr;
    std::string text, error;
    framework::DataTable<framework::DREntity> entities("Entity");
    if (!step || !lib.ReadText(ContentKind::Table, "Entity", text, error) || !entities.Load(text)) return;  // reported above
    const std::string stepFile = lib.FindFile(ContentKind::Template, "Entities/Step");
    engine::Engine fitting;  // ray casts need a world of their own
    engine::Scene* scene = fitting.Scenes().CreateScene("TeapotSeats");
    std::set<std::int32_t> seen;
    for (int level = 0; level < step->LevelCount(); ++level) {
        step->SetLevel(level);
        const std::int32_t type = step->levelConfig->teapotType;
        const framework::DREntity* row = entities.GetDataRow(type);
        if (!row) {
            errors.push_back({stepFile, "Step", "StepManager.configData[" + std::to_string(level) + "].teapotType",
                              "no entity " + std::to_string(type) + " in the \"Entity\" table"});
            continue;
        }
        if (!seen.insert(type).second) continue;
        const std::string name = "Entities/" + row->assetName;
        auto made = lib.InstantiateTemplate(name);
        if (made.value) CheckTeapotSeats(*scene->AddRoot(std::move(made.value)), lib.FindFile(ContentKind::Template, name), errors);
        // (a template that does not load is named by the template check)
    }
}

// "Main" has "Steps" with one root per step, each with a camera child, and "Always/Objects/ni".
void CheckMainScene(ContentLibrary& lib, Errors& errors) {
    auto result = lib.LoadScene("Main");
    const std::string file = lib.FindFile(ContentKind::Scene, "Main");
    engine::GameObject* steps = nullptr;
    engine::GameObject* always = nullptr;
    for (auto& root : result.value) {
        if (root->name() == "Steps") steps = root.get();
        if (root->name() == "Always") always = root.get();
    }
    if (!steps) {
        errors.push_back({file, "", "", "the main scene has no root \"Steps\""});
        return;
    }
    for (const char* name : {Constant::Step::StepFlat, Constant::Step::StepDeform, Constant::Step::StepHole, Constant::Step::StepComp,
                             Constant::Step::StepSeal, Constant::Step::StepFiring}) {
        engine::Transform* root = steps->transform()->Find(name);
        if (!root) {
            errors.push_back({file, std::string("Steps/") + name, "", "missing step root"});
            continue;
        }
        if (!CommonUtility::GetChild<engine::Camera>(root))
            errors.push_back({file, std::string("Steps/") + name, "", "a step root needs a direct child with a camera"});
    }
    if (!always || !always->transform()->Find("Objects/ni")) errors.push_back({file, "Always", "", "missing \"Always/Objects/ni\""});
}
}  // namespace

void AddGameContentChecks() {
    engine::AddContentCheck({"game.tables", CheckTables});
    engine::AddContentCheck({"game.config", CheckConfigAndDictionary});
    engine::AddContentCheck({"game.levels", CheckLevels});
    engine::AddContentCheck({"game.levelTeapots", CheckLevelTeapots});
    engine::AddContentCheck({"game.mainScene", CheckMainScene});
    engine::AddContentCheck({"game.textFit", CheckTextFit});
}

}  // namespace Kilnvale
