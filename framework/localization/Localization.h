#pragma once
// Localized texts by key. A dictionary document keeps every language of its texts together, one
// object per language named as in Language:
//   {"ChineseSimplified": {"Title.Tip": "提示"}, "English": {"Title.Tip": "Tip"}}
// Texts may hold fmt positional arguments ("第{0}关"); a literal brace is written doubled.
#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/LoadResult.h"
#include "framework/localization/Language.h"

namespace framework {

class Localization {
public:
    // Starts in Chinese, the language the game's texts are written in first.
    Localization() = default;

    // Adds every text of the document, or nothing when it is malformed: not an object, a language
    // that is not an object, a text that is not a string, or a key another dictionary already
    // has. A language this build does not know is skipped with a warning.
    engine::LoadResult<> AddDictionary(std::string_view jsonText, std::string_view dictionaryName);
    // False when the key already has a text in that language.
    bool AddRawString(Language language, std::string_view key, std::string_view value);
    void RemoveAll() { texts_.clear(); }

    // Unspecified is refused with a warning and the language stays as it was.
    void SetLanguage(Language language);
    Language GetLanguage() const { return language_; }

    bool HasRawString(std::string_view key) const { return FindRaw(language_, key) != nullptr; }
    // The text before formatting; null when missing.
    const std::string* GetRawString(std::string_view key) const { return FindRaw(language_, key); }
    // The same in a given language, whatever the current one (for texts that tools read).
    const std::string* GetRawString(Language language, std::string_view key) const { return FindRaw(language, key); }
    // Number of texts in the current language.
    int Count() const;

    // The text in the current language; "<NoKey>key", with a warning, when it is missing.
    std::string GetString(std::string_view key) const;
    // The text formatted with the arguments; "<Error>key", with a warning, when the text and the
    // arguments do not fit together.
    template <class... Args>
    std::string GetString(std::string_view key, Args&&... args) const {
        const std::string* raw = FindRaw(language_, key);
        if (raw == nullptr) return Missing(key);
        try {
            return fmt::format(fmt::runtime(*raw), std::forward<Args>(args)...);
        } catch (const fmt::format_error& e) {
            return FormatFailed(key, *raw, e.what());
        }
    }

private:
    const std::string* FindRaw(Language language, std::string_view key) const;
    std::string Missing(std::string_view key) const;
    std::string FormatFailed(std::string_view key, const std::string& raw, const char* reason) const;

    Language language_ = Language::ChineseSimplified;
    std::map<Language, std::map<std::string, std::string, std::less<>>> texts_;
};

}  // namespace framework
