/*
 * Checks text lookup by key in the current language, the filling of positional arguments, and the
 * loading of dictionaries. The fixture loads one dictionary with two languages of unequal size, so
 * switching to English makes some keys disappear. Lookups that fail return a marked placeholder
 * and log a message, which is why a LogCapture is created before the calls it observes. The load
 * tests build their own Localization to check that a refused dictionary leaves earlier texts
 * intact.
 */
#include "framework/localization/Localization.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace framework {
namespace {

// English lacks "Score" and "Braces", which gives the tests a missing key. In "{{{0}}}" the
// doubled braces stand for literal ones around the argument {0}, so "x" gives "{x}".
constexpr const char* kDefault = R"({
  "ChineseSimplified": {"Title.Tip": "提示", "Level.Name": "第{0}关", "Score": "{0}分 / {1}分", "Braces": "{{{0}}}"},
  "English": {"Title.Tip": "Tip", "Level.Name": "Level {0}"}
})";

class LocalizationTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on an empty dictionary.
    void SetUp() override { ASSERT_TRUE(localization.AddDictionary(kDefault, "Default")); }
    Localization localization;
};

TEST_F(LocalizationTest, TextsFollowTheCurrentLanguage) {
    // No language has been set yet, so this is the starting value.
    EXPECT_EQ(localization.GetLanguage(), Language::ChineseSimplified);
    EXPECT_EQ(localization.GetString("Title.Tip"), "提示");
    // The count covers the current language alone: four texts here, while English has two.
    EXPECT_EQ(localization.Count(), 4);
    localization.SetLanguage(Language::English);
    EXPECT_EQ(localization.GetString("Title.Tip"), "Tip");
    EXPECT_TRUE(localization.HasRawString("Level.Name"));
    EXPECT_FALSE(localization.HasRawString("Score"));

    engine::LogCapture log;
    // Unspecified is refused with a warning, and the language chosen before stays in force.
    localization.SetLanguage(Language::Unspecified);
    EXPECT_EQ(localization.GetLanguage(), Language::English);
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Warning));
}

TEST_F(LocalizationTest, MissingKeyGivesAPlaceholderAndAWarning) {
    localization.SetLanguage(Language::English);
    engine::LogCapture log;
    EXPECT_EQ(localization.GetString("Score"), "<NoKey>Score");
    // With a missing key the arguments play no part; the same placeholder comes back.
    EXPECT_EQ(localization.GetString("Score", 1, 2), "<NoKey>Score");
    // Both lookups are logged, so a repeated miss is not reported just once per key.
    EXPECT_EQ(log.Count("Localization: no text for 'Score' in English."), 2);
    EXPECT_EQ(localization.GetRawString("Score"), nullptr);
}

TEST_F(LocalizationTest, ArgumentsFillPositionalFormats) {
    EXPECT_EQ(localization.GetString("Level.Name", 3), "第3关");
    EXPECT_EQ(localization.GetString("Score", 80, 100), "80分 / 100分");
    EXPECT_EQ(localization.GetString("Braces", "x"), "{x}");
    // Without arguments the text comes back as written.
    EXPECT_EQ(localization.GetString("Level.Name"), "第{0}关");

    engine::LogCapture log;
    // The format needs {0} and {1} but gets one argument. The caller receives an error
    // placeholder, and the log names the key.
    EXPECT_EQ(localization.GetString("Score", 80), "<Error>Score");
    EXPECT_TRUE(log.Contains("text 'Score'"));
}

TEST(LocalizationLoadTest, BadDictionariesAreRefusedWhole) {
    struct Case {
        const char* json;
        const char* message;
    };
    // "New" is a valid entry beside the faulty one in the last three cases. It must be absent
    // afterwards, as a dictionary is taken whole or not at all.
    const Case cases[] = {
        {R"(["Tip"])", "Dictionary 'Broken': expected an object of languages, got array"},
        {R"({"English": ["Tip"]})", "Dictionary 'Broken': 'English' is array, expected an object of texts"},
        {R"({"English": {"New": "x", "Count": 3}})",
         "Dictionary 'Broken': 'English.Count' is integer, expected a string"},
        {R"({"English": {"New": "x", "Title.Tip": "Again"}})",
         "Dictionary 'Broken': 'English.Title.Tip' is already defined"},
        {R"({"English": {"New": )", "Dictionary 'Broken': malformed JSON"},
    };
    for (const Case& c : cases) {
        Localization localization;
        ASSERT_TRUE(localization.AddDictionary(kDefault, "Default"));
        // Lookups see the current language alone, so English must be selected to notice a stray
        // "New" or an overwritten "Title.Tip".
        localization.SetLanguage(Language::English);
        engine::LoadResult<> result = localization.AddDictionary(c.json, "Broken");
        EXPECT_FALSE(result.Ok()) << c.json;
        EXPECT_NE(result.ErrorText().find(c.message), std::string::npos) << result.ErrorText();
        EXPECT_FALSE(localization.HasRawString("New")) << c.json;
        EXPECT_EQ(localization.GetString("Title.Tip"), "Tip");
    }
}

TEST(LocalizationLoadTest, UnknownLanguageIsSkippedWithAWarning) {
    engine::LogCapture log;
    Localization localization;
    // Unlike a wrongly typed text, an unknown language does not refuse the dictionary: the load
    // succeeds and the English part is usable.
    ASSERT_TRUE(localization.AddDictionary(R"({"Klingon": {"Tip": "x"}, "English": {"Tip": "Tip"}})", "Extra"));
    EXPECT_TRUE(log.Has("Dictionary 'Extra': unknown language 'Klingon' skipped."));
    localization.SetLanguage(Language::English);
    EXPECT_EQ(localization.GetString("Tip"), "Tip");
}

}  // namespace
}  // namespace framework
