/*
 * Converts languages to and from their names, derives one from a locale, and picks the copy of a
 * text to show. LanguageName holds the one table of names, which parsing and ForReader both go
 * through.
 */
#include "framework/localization/Language.h"

#include <cstdlib>

namespace framework {

const char* LanguageName(Language language) {
    switch (language) {
        case Language::Unspecified: return "Unspecified";
        case Language::ChineseSimplified: return "ChineseSimplified";
        case Language::English: return "English";
    }
    return "Unspecified";
}

std::optional<Language> ParseLanguage(std::string_view name) {
    // Matching is exact, so "english" gives nullopt. A new enumerator must join this list as well
    // as the switch, or its name will not parse.
    for (Language language : {Language::Unspecified, Language::ChineseSimplified, Language::English}) {
        if (name == LanguageName(language)) return language;
    }
    return std::nullopt;
}

Language LanguageFromLocale(std::string_view locale) {
    return locale.starts_with("zh") ? Language::ChineseSimplified : Language::English;
}

Language SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset: LC_ALL="" with LANG=zh_CN.UTF-8 gives
        // ChineseSimplified.
        if (value != nullptr && value[0] != '\0') return LanguageFromLocale(value);
    }
    return Language::English;
}

const std::string& ForReader(const std::string& chinese, const std::map<std::string, std::string>& others,
                             Language language) {
    if (language == Language::ChineseSimplified) return chinese;
    auto it = others.find(LanguageName(language));
    return it != others.end() ? it->second : chinese;
}

}  // namespace framework
