/*
 * Builds and takes down the world in which forms run without a started game. The constructor works
 * in a fixed order: game types, then the framework, then the entry whose components fill the
 * GameEntry statics, and last the tables and texts stored through those statics. ReadContent and
 * Localized go through the same statics, so they work only between that point and the destructor's
 * Reset.
 */
#include "tests/game/hud/HudWorld.h"
#include "tests/game/support/StepConfig.h"

#include <filesystem>

#include "engine/scene/TypeRegistry.h"
#include "framework/datatable/rows/DRMusic.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/ResourceComponent.h"
#include "game/GameTypes.h"
#include "game/flow/StepManager.h"

namespace hud_testing {

namespace {
// Gives each test a settings file of its own, for example
// "MenuFormTest.QuitAsksInTwoButtonModeAndConfirmQuits.settings.json", and deletes what an earlier
// run left there, so stored settings never leak between tests. gtest has no current test info
// outside a running test, so this may be called only while a fixture is being built.
std::string TempSettingsPath() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name() + ".settings.json";
    const auto path = std::filesystem::temp_directory_path() / "kilnvale-hud-tests" / name;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);
    return path.string();
}
}  // namespace

HudWorld::HudWorld() : settingsPath_(TempSettingsPath()) {
    Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance());
    framework::FrameworkOptions options;
    options.contentRoot = KILNVALE_SOURCE_DIR "/content";
    options.settingsPath = settingsPath_;
    framework_ = std::make_unique<framework::Framework>(world_.Engine(), options);

    // Only the statics: a live entry would load the step configuration a second later.
    entry_ = std::make_unique<engine::GameObject>("GameEntry");
    entry_->AddComponent<Kilnvale::GameEntry>()->InitBuiltinComponents();

    auto& tables = Kilnvale::GameEntry::DataTable->Tables();
    EXPECT_TRUE(tables.LoadDataTable<framework::DRUIForm>(ReadContent(engine::ContentKind::Table, "UIForm")).Ok());
    EXPECT_TRUE(tables.LoadDataTable<framework::DRMusic>(ReadContent(engine::ContentKind::Table, "Music")).Ok());
    auto& texts = Kilnvale::GameEntry::Localization->Texts();
    EXPECT_TRUE(texts.AddDictionary(ReadContent(engine::ContentKind::Localization, "Default"), "Default").Ok());
    texts.SetLanguage(framework::Language::ChineseSimplified);
}

// Takes things down in reverse: the statics are cleared before the objects they refer to, and the
// framework goes before world_, whose engine it was built on and which is destroyed only after
// this body.
HudWorld::~HudWorld() {
    Kilnvale::GameEntry::Reset();
    entry_.reset();
    framework_.reset();
    std::filesystem::remove(settingsPath_);
}

std::string HudWorld::ReadContent(engine::ContentKind kind, const std::string& name) const {
    std::string text, error;
    EXPECT_TRUE(Kilnvale::GameEntry::Resource->Library().ReadText(kind, name, text, error)) << error;
    return text;
}

std::string HudWorld::Localized(const std::string& key) const {
    // Without this check a missing key could pass unnoticed, as the form and the test would both
    // get the same fallback text.
    EXPECT_TRUE(Kilnvale::GameEntry::Localization->Texts().HasRawString(key)) << key;
    return Kilnvale::GameEntry::Localization->GetString(key);
}

Kilnvale::StepManager* HudWorld::LoadStepManager() { return testing_support::LoadShippedStepManager(world_); }

}  // namespace hud_testing
