/*
 * Checks how languages turn into names and back, how a locale string picks a language, and which
 * environment variable the system language comes from. The first two tests only call conversion
 * functions over small lists. The last one changes the environment of the whole test process, so
 * it saves the three variables first and puts them back at the end.
 */
#include "framework/localization/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace framework {
namespace {

TEST(LanguageTest, NamesRoundTrip) {
    for (Language language : {Language::Unspecified, Language::ChineseSimplified, Language::English}) {
        EXPECT_EQ(ParseLanguage(LanguageName(language)), language);
    }
    // Names match by exact case, and an unknown name gives nullopt, not Unspecified.
    EXPECT_EQ(ParseLanguage("chinesesimplified"), std::nullopt);
}

TEST(LanguageTest, LocaleMapsChineseAndEverythingElseToEnglish) {
    struct Case {
        const char* locale;
        Language expected;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh", Language::ChineseSimplified},
        {"zh_TW.UTF-8", Language::ChineseSimplified},
        {"en_US.UTF-8", Language::English},
        {"C", Language::English},
        {"", Language::English},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(LanguageTest, SystemLanguageTakesTheFirstSetLocaleVariable) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // An empty optional marks a variable that was not set, which the restore below must tell apart
    // from one set to an empty string.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        // The value is copied because a later setenv or unsetenv may invalidate the pointer from
        // getenv.
        if (const char* value = std::getenv(names[i])) saved[i] = value;
    }
    auto set = [&](const char* all, const char* messages, const char* lang) {
        const char* values[] = {all, messages, lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                ::setenv(names[i], values[i], 1);
            else
                ::unsetenv(names[i]);
        }
    };

    set(nullptr, nullptr, "zh_CN.UTF-8");
    EXPECT_EQ(SystemLanguage(), Language::ChineseSimplified);
    set("en_GB.UTF-8", nullptr, "zh_CN.UTF-8");
    EXPECT_EQ(SystemLanguage(), Language::English);
    set("", "zh_CN.UTF-8", "en_US.UTF-8");
    // An empty LC_ALL counts as not set, so LC_MESSAGES decides before LANG is looked at.
    EXPECT_EQ(SystemLanguage(), Language::ChineseSimplified);
    set(nullptr, nullptr, nullptr);
    EXPECT_EQ(SystemLanguage(), Language::English);

    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            ::setenv(names[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

}  // namespace
}  // namespace framework
