// The settlement's money and names as each reader reads them: Chinese in ten thousands exactly as
// configured, English in whole yuan with thousands marked; the layout of an amount comes from the
// dictionary.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/finishing/SettlementForm.h"
#include "game/finishing/SettlementLedger.h"

namespace {

using framework::Language;
using Kilnvale::SettlementLedger;

class SettlementLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(KILNVALE_SOURCE_DIR "/content/localization/Default.json");
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(dictionary.AddDictionary(text, "Default").Ok());
    }
    framework::Localization dictionary;
};

TEST_F(SettlementLedgerTest, MoneyInEachReadersWay) {
    struct Case {
        float tenThousands;
        bool plain;  // the revenue: full digits in Chinese
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {1.2f, false, "1.2万", "¥12,000"},
        {3.5f - 1.2f, true, "2.3万", "¥23,000"},  // single-precision noise rounded away in both
        {0.3f - 0.1f, true, "0.2万", "¥2,000"},
        {5.0f - 5.0f, true, "0万", "¥0"},
        {10.0f - 12.5f, true, "-2.5万", "-¥25,000"},
        {0.1f, false, "0.1万", "¥1,000"},
        {12.8f, false, "12.8万", "¥128,000"},
        {1.23456f, false, "1.23456万", "¥12,345.6"},  // a fraction of a yuan is kept, not made up
        {1.2e7f, false, "1.2E+07万", "¥120,000,000,000"},
        {1.2e7f, true, "12000000万", "¥120,000,000,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettlementLedger::Money(c.tenThousands, c.plain, Language::ChineseSimplified, dictionary), c.chinese)
            << c.tenThousands;
        EXPECT_EQ(SettlementLedger::Money(c.tenThousands, c.plain, Language::English, dictionary), c.english)
            << c.tenThousands;
    }
}

TEST_F(SettlementLedgerTest, NamesFromTheBandInTheReadersLanguage) {
    Kilnvale::LevelResultConfig band;
    EXPECT_FALSE(SettlementLedger::Name(band, Language::English)) << "no name: the label keeps its own";
    band.showTeapotName = "传世紫砂壶";
    EXPECT_EQ(SettlementLedger::Name(band, Language::English), "传世紫砂壶") << "untranslated: the configured name";
    band.showTeapotNameIn["English"] = "Heirloom Zisha Teapot";
    EXPECT_EQ(SettlementLedger::Name(band, Language::English), "Heirloom Zisha Teapot");
    EXPECT_EQ(SettlementLedger::Name(band, Language::ChineseSimplified), "传世紫砂壶");
}

TEST_F(SettlementLedgerTest, GainAndLossColoursFollowTheReader) {
    Kilnvale::SettlementForm form;
    form.addColor = {1, 0, 0, 1};  // the content's gain colour: red
    form.decColor = {0, 1, 0, 1};  // its loss colour: green
    form.zeroColor = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(form.RevenueColor(2.3f, Language::ChineseSimplified), form.addColor);
    EXPECT_EQ(form.RevenueColor(-2.5f, Language::ChineseSimplified), form.decColor);
    EXPECT_EQ(form.RevenueColor(2.3f, Language::English), form.decColor) << "green for a gain";
    EXPECT_EQ(form.RevenueColor(-2.5f, Language::English), form.addColor) << "red for a loss";
    EXPECT_EQ(form.RevenueColor(0.0f, Language::English), form.zeroColor);
}

}  // namespace
