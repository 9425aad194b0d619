#pragma once
#include <optional>
#include <string_view>

namespace framework {

enum class Language { Unspecified, ChineseSimplified, English };

// "Unspecified", "ChineseSimplified", "English": the names used in dictionaries and settings.
const char* LanguageName(Language language);
std::optional<Language> ParseLanguage(std::string_view name);

// zh* (zh_CN.UTF-8, zh_TW, zh) is Chinese; any other locale, "C" or an empty one is English.
Language LanguageFromLocale(std::string_view locale);
// The language of the first set of LC_ALL, LC_MESSAGES, LANG, as the C library would choose.
Language SystemLanguage();

}  // namespace framework
