#pragma once
#include <map>
#include <optional>
#include <string>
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

// A text written in Chinese with copies for other readers, keyed by language name ("English"):
// the copy for `language`, else the Chinese.
const std::string& ForReader(const std::string& chinese, const std::map<std::string, std::string>& others,
                             Language language);

}  // namespace framework
