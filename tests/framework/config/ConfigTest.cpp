/*
 * Checks loading settings from JSON and reading them back by type. Each test starts with a Config
 * that SetUp has filled from kDefaultConfig; the tests then read it, ask for values as the wrong
 * type, or try to add further documents on top, and compare values, log messages and error texts.
 */
#include "framework/config/Config.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace framework {
namespace {

constexpr const char* kDefaultConfig = R"({
  "Scene.Menu": 1, "Scene.Main": 2, "Wheel.Speed": 1.5, "Game.ShowTips": true, "Game.Title": "青瓷"
})";

class ConfigTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running against an empty config.
    void SetUp() override { ASSERT_TRUE(config.AddConfigs(kDefaultConfig, "DefaultConfig")); }
    Config config;
};

TEST_F(ConfigTest, ValuesReadByKind) {
    EXPECT_EQ(config.GetInt("Scene.Menu"), 1);
    EXPECT_EQ(config.GetInt("Scene.Main"), 2);
    EXPECT_FLOAT_EQ(config.GetFloat("Wheel.Speed"), 1.5f);
    EXPECT_FLOAT_EQ(config.GetFloat("Scene.Main"), 2.0f);  // any number reads as a float
    EXPECT_TRUE(config.GetBool("Game.ShowTips"));
    EXPECT_EQ(config.GetString("Game.Title"), "青瓷");
    EXPECT_TRUE(config.HasConfig("Scene.Menu"));
    EXPECT_EQ(config.Count(), 5);
}

TEST_F(ConfigTest, MissingOrMismatchedValuesGiveTheDefault) {
    struct Case {
        const char* key;
        int32_t expected;
        bool warns;
    };
    // An absent key gives the default silently, while a key holding another type also logs a
    // warning. A bool counts as another type and is not converted to 0 or 1.
    const Case cases[] = {
        {"Scene.Missing", 9, false},
        {"Wheel.Speed", 9, true},  // 1.5 is not an integer
        {"Game.Title", 9, true},
        {"Game.ShowTips", 9, true},
    };
    for (const Case& c : cases) {
        // A capture per case keeps one case's warning from counting for the next.
        engine::LogCapture log;
        EXPECT_EQ(config.GetInt(c.key, 9), c.expected) << c.key;
        EXPECT_EQ(log.HasLevel(engine::LogLevel::Warning), c.warns) << c.key;
    }
    engine::LogCapture log;
    EXPECT_EQ(config.GetString("Scene.Menu", "none"), "none");
    EXPECT_TRUE(log.Has("Config 'Scene.Menu' is integer, expected string; using the default."));
}

TEST_F(ConfigTest, BadDocumentsAreRefusedWhole) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"New": 1, "Scene.Menu": 5})", "Config 'Extra': 'Scene.Menu' is already defined"},
        {R"({"New": 1, "Levels": [1, 2]})", "Config 'Extra': 'Levels' is array, expected a bool, number or string"},
        {R"({"New": 1,)", "Config 'Extra': malformed JSON"},
        {R"(3)", "Config 'Extra': expected an object, got integer"},
    };
    for (const Case& c : cases) {
        engine::LoadResult<> result = config.AddConfigs(c.json, "Extra");
        EXPECT_FALSE(result.Ok()) << c.json;
        EXPECT_NE(result.ErrorText().find(c.message), std::string::npos) << result.ErrorText();
        // 'New' is valid by itself, so finding it would mean that a refused document was partly
        // applied. Scene.Menu must likewise stay 1, not become 5.
        EXPECT_FALSE(config.HasConfig("New")) << c.json;
        EXPECT_EQ(config.GetInt("Scene.Menu"), 1);
    }
}

}  // namespace
}  // namespace framework
