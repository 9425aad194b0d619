// Every text of the forms and scenes, in both languages, measured in its rectangle the way the
// renderer lays it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/TextFitCheck.h"

namespace {

using Kilnvale::MeasuredText;

class TextFitCheckTest : public ::testing::Test {
protected:
    void SetUp() override { Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance()); }
    // Takes the list by value and filters that copy, so the caller's list stays whole for the next
    // path. The order of the remaining entries is kept, which the last test relies on when it
    // picks a language by index.
    static std::vector<MeasuredText> Of(std::vector<MeasuredText> all, const std::string& path) {
        std::erase_if(all, [&](const MeasuredText& m) { return m.objectPath != path; });
        return all;
    }
};

TEST_F(TextFitCheckTest, OurContentFitsInBothLanguages) {
    engine::ContentLibrary library(KILNVALE_SOURCE_DIR "/content");
    std::vector<engine::ContentError> errors;
    const auto texts = Kilnvale::MeasureContentTexts(library, errors);
    EXPECT_TRUE(errors.empty()) << engine::JoinErrors(errors);
    // An empty list would pass this loop without a single check; the table of known texts below
    // makes sure that measuring took place.
    for (const MeasuredText& m : texts)
        EXPECT_TRUE(m.Fits()) << m.file << " " << m.objectPath << " " << m.language << " \"" << m.text << "\" needs "
                              << m.neededWidth << " x " << m.neededHeight << ", has " << m.boxWidth << " x "
                              << m.boxHeight;

    // Texts the game writes are measured too: every selector title, every piece name and amount.
    struct Expect {
        const char* path;
        const char* language;
        const char* text;
    };
    // These strings are put together or chosen while the game runs, so they would be easy to leave
    // out of the measuring. The revenue value appears in both languages because its format
    // differs: 20.3万 in one, -¥11,000 in the other.
    const Expect written[] = {
        {"CompForm/Dock/Selector/Title", "ChineseSimplified", "请选择合适的壶盖"},
        {"CompForm/Dock/Selector/Title", "English", "Choose a lid"},
        {"SettlementCanvas/Layout/NameRibbon/Name", "English", "Kiln-Cracked Watermelon Teapot"},
        {"SettlementCanvas/Layout/Ledger/Revenue/Value", "ChineseSimplified", "20.3万"},
        {"SettlementCanvas/Layout/Ledger/Revenue/Value", "English", "-¥11,000"},
        {"FiringForm/ResultTip/Word/Text", "English", "Cracked in the Kiln"},
        {"MainForm/StepBar/StepName/Label", "English", "Firing"},
    };
    for (const Expect& e : written) {
        const auto at = Of(texts, e.path);
        // One object can be measured with several texts, such as a title that changes with the
        // part being chosen, so it is enough that one entry matches both language and text.
        EXPECT_TRUE(std::any_of(at.begin(), at.end(),
                                [&](const MeasuredText& m) { return m.language == e.language && m.text == e.text; }))
            << e.path << " never measured \"" << e.text << "\" in " << e.language;
    }
}

TEST_F(TextFitCheckTest, NamesEveryTextThatOverflowsAndChineseWrittenOutsideTheDictionary) {
    engine::ContentLibrary library(KILNVALE_SOURCE_DIR "/tests/game/content/fixtures/tight_texts");
    std::vector<engine::ContentError> errors;
    Kilnvale::CheckTextFit(library, errors);
    // Stops the test on a wrong count, since the lines below index both errors.
    ASSERT_EQ(errors.size(), 2u) << engine::JoinErrors(errors);
    const std::string file = library.FindFile(engine::ContentKind::Template, "UI/Tight");

    // The written label cannot follow the reader's language.
    EXPECT_EQ(errors[0].file, file);
    EXPECT_EQ(errors[0].objectPath, "Tight/Plaque/Written");
    EXPECT_NE(errors[0].message.find("\"确定\" is Chinese outside the dictionary"), std::string::npos)
        << errors[0].message;

    // The English text wraps to two lines of 40 in a 280 x 70 box; the Chinese one fits.
    EXPECT_EQ(errors[1].file, file);
    EXPECT_EQ(errors[1].objectPath, "Tight/Plaque/Label");
    const std::string& m = errors[1].message;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. The measured size that follows is left open, and just the box size is compared.
    EXPECT_EQ(m.rfind("English text \"Confirm this choice now\" needs ", 0), 0u) << m;
    EXPECT_NE(m.find(", has 280 x 70"), std::string::npos) << m;
    const auto texts = Of(Kilnvale::MeasureContentTexts(library, errors), "Tight/Plaque/Label");
    // The label yields one entry for each language, Chinese first and English second, so index 1
    // is the text that overflows.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].Fits()) << texts[0].language;
    EXPECT_FALSE(texts[1].Fits());
    // Two lines of 40 come to 80, over the 70 the box has. Asking for more than 70 and not for 80
    // keeps the test free of the exact line metrics.
    EXPECT_GT(texts[1].neededHeight, 70.0f);
}

}  // namespace
