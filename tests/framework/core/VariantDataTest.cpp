/*
 * Stores values of several kinds under string keys and checks that they read back only as the kind
 * they were set with. A read of another kind comes back empty and logs an error, while a missing
 * key comes back empty in silence. Later tests check that a second SetData replaces both value and
 * kind, and that removal forgets the key.
 */
#include "framework/core/VariantData.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"

namespace framework {
namespace {

struct Teapot {};
struct Cup {};

TEST(VariantDataTest, EachKindReadsBackAsItself) {
    Teapot teapot;
    VariantData data;
    data.SetData("NextSceneId", int32_t{2});
    data.SetData("GameMode", uint8_t{3});
    data.SetData("Percent", 0.25f);
    data.SetData("Skip", true);
    // A literal is stored as a string, not as a pointer or a bool, and so reads back as
    // std::string.
    data.SetData("Name", "青瓷");
    data.SetData("Owner", std::string("player"));
    data.SetData("Teapot", &teapot);

    EXPECT_EQ(data.GetData<int32_t>("NextSceneId"), 2);
    EXPECT_EQ(data.GetData<uint8_t>("GameMode"), uint8_t{3});
    EXPECT_EQ(data.GetData<float>("Percent"), 0.25f);
    EXPECT_EQ(data.GetData<bool>("Skip"), true);
    EXPECT_EQ(data.GetData<std::string>("Name"), "青瓷");
    EXPECT_EQ(data.GetData<std::string>("Owner"), "player");
    // The pointer itself comes back, which is why addresses are compared.
    EXPECT_EQ(data.GetData<Teapot*>("Teapot"), &teapot);
    EXPECT_EQ(data.Count(), 7);
}

TEST(VariantDataTest, ReadingAnotherKindFailsWithAnError) {
    Teapot teapot;
    VariantData data;
    data.SetData("GameMode", uint8_t{1});
    data.SetData("Teapot", &teapot);

    struct Case {
        // The type to read is a template argument and cannot sit in a table as a value, so each
        // case wraps its own call. It returns true when the read came back empty.
        std::function<bool()> readFails;
        const char* message;
    };
    // The uint8 value 1 would fit an int32 or a bool, yet it is not converted. Pointers must match
    // exactly too: adding const is enough to fail.
    const Case cases[] = {
        {[&] { return !data.GetData<int32_t>("GameMode"); }, "Data 'GameMode' holds uint8, read as int32."},
        {[&] { return !data.GetData<bool>("GameMode"); }, "Data 'GameMode' holds uint8, read as bool."},
        {[&] { return !data.GetData<Cup*>("Teapot"); }, "read as object"},
        {[&] { return !data.GetData<const Teapot*>("Teapot"); }, "read as object"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_TRUE(c.readFails()) << c.message;
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
    }
}

TEST(VariantDataTest, MissingKeyIsEmptyWithoutALog) {
    engine::LogCapture log;
    VariantData data;
    EXPECT_FALSE(data.GetData<int32_t>("NextSceneId"));
    EXPECT_EQ(data.GetDataOr<int32_t>("NextSceneId", -1), -1);
    EXPECT_TRUE(log.Records().empty());
}

TEST(VariantDataTest, SettingAgainReplacesKindAndRemoveForgets) {
    VariantData data;
    data.SetData("Value", 1);
    data.SetData("Value", "one");
    EXPECT_EQ(data.GetData<std::string>("Value"), "one");
    // The integer was replaced, not kept beside the string, so one entry remains.
    EXPECT_EQ(data.Count(), 1);

    EXPECT_TRUE(data.RemoveData("Value"));
    EXPECT_FALSE(data.RemoveData("Value"));
    EXPECT_FALSE(data.HasData("Value"));
}

}  // namespace
}  // namespace framework
