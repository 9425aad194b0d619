/*
 * Builds a test world and a framework around a temporary folder, so that a test can end the game
 * and start it again on the same files. The constructor makes the folder and the first launch. The
 * SDK is held statically by QuilletSDKHelper, so it outlives Launch() and is removed only when the
 * fixture ends or a test installs another.
 */
#include "tests/game/publisher/PublisherFixture.h"

#include <fstream>
#include <random>

#include "engine/scene/TypeRegistry.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/FrameworkComponent.h"
#include "game/GameTypes.h"
#include "game/publisher/PublisherTypes.h"

namespace publisher_test {

namespace {
std::filesystem::path FreshFolder() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() / ("kilnvale-publisher-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}
}  // namespace

// Both paths are built from dir, which must therefore stay declared before them. The static flags
// are reset in case an earlier test left them set.
PublisherFixture::PublisherFixture()
    : dir(FreshFolder()),
      settingsPath((dir / "settings.json").string()),
      analyticsPath((dir / "analytics.jsonl").string()) {
    framework::BaseComponent::ClearShutdownRequest();
    QuilletSDKHelper::SetForceNoSdk(false);
    Launch();
}

PublisherFixture::~PublisherFixture() {
    Shutdown();
    QuilletSDKHelper::SetSdk(nullptr);
    QuilletSDKHelper::SetForceNoSdk(false);
    framework::BaseComponent::ClearShutdownRequest();
    // The error_code form does not throw on a failed delete, which in a destructor would end the
    // process.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The framework was built on the world's engine, so it has to go first.
void PublisherFixture::Shutdown() {
    framework_.reset();
    world_.reset();
}

void PublisherFixture::Launch() {
    Shutdown();
    world_ = std::make_unique<testing_support::TestWorld>();
    framework_ = std::make_unique<framework::Framework>(
        world_->Engine(), framework::FrameworkOptions{std::string(KILNVALE_SOURCE_DIR) + "/content", settingsPath});
    // The forms' labels are the game's own (LocalizedText), as in the game.
    RegisterGameTypes(engine::TypeRegistry::Instance());
}

// Looked up on each call because Launch() replaces the components; do not keep the reference
// across a launch.
framework::SettingComponent& PublisherFixture::Settings() {
    return *framework::GameFrameworkEntry::GetComponent<framework::SettingComponent>();
}

framework::UIComponent& PublisherFixture::Ui() {
    return *framework::GameFrameworkEntry::GetComponent<framework::UIComponent>();
}

ScriptedPublisherSdk& PublisherFixture::UseScriptedSdk() {
    auto sdk = std::make_unique<ScriptedPublisherSdk>();
    // Taken before the move, since the pointer is empty afterwards.
    ScriptedPublisherSdk& ref = *sdk;
    QuilletSDKHelper::SetSdk(std::move(sdk));
    return ref;
}

LocalPublisherSdk& PublisherFixture::UseLocalSdk(float adSeconds) {
    auto sdk = std::make_unique<LocalPublisherSdk>(LocalPublisherSdkOptions{analyticsPath, adSeconds});
    LocalPublisherSdk& ref = *sdk;
    QuilletSDKHelper::SetSdk(std::move(sdk));
    return ref;
}

std::vector<nlohmann::ordered_json> PublisherFixture::AnalyticsLines() const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream file(analyticsPath);
    // parse throws on a malformed line, so a damaged file fails the test.
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

}  // namespace publisher_test
