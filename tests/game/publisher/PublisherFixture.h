#pragma once
// A launch of the game as far as the publisher services care: engine, framework with a settings
// file in a fresh folder, the publisher types registered, and the log captured. Launch() again
// is the next start of the game on the same computer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/UIComponent.h"
#include "game/publisher/LocalPublisherSdk.h"
#include "game/publisher/QuilletSDKHelper.h"
#include "game/publisher/ScriptedPublisherSdk.h"
#include "tests/support/TestWorld.h"

namespace publisher_test {

using namespace Kilnvale;

class PublisherFixture : public ::testing::Test {
protected:
    PublisherFixture();
    ~PublisherFixture() override;

    void Launch();
    testing_support::TestWorld& World() { return *world_; }
    engine::Engine& Engine() { return world_->Engine(); }
    framework::SettingComponent& Settings();
    framework::UIComponent& Ui();

    ScriptedPublisherSdk& UseScriptedSdk();
    LocalPublisherSdk& UseLocalSdk(float adSeconds = 5.0f);
    QuilletSDKHelper& Helper() { return *QuilletSDKHelper::Instance(); }

    // Every line of the analytics file, parsed; empty when there is no file.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const;

    std::filesystem::path dir;
    std::string settingsPath;
    std::string analyticsPath;
    engine::LogCapture log;

private:
    void Shutdown();
    std::unique_ptr<testing_support::TestWorld> world_;
    std::unique_ptr<framework::Framework> framework_;
};

}  // namespace publisher_test
