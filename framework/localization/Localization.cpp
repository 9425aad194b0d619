/*
 * Loads dictionaries into one map of texts per language and looks them up by key. AddDictionary
 * checks a whole document into a staging map before touching texts_, while AddRawString writes
 * straight to it. Lookups end in FindRaw, and a failed one becomes a visible marker string plus a
 * warning instead of an empty text.
 */
#include "framework/localization/Localization.h"

#include "engine/core/Log.h"
#include "framework/core/JsonScalar.h"
#include "framework/core/JsonText.h"

namespace framework {

engine::LoadResult<> Localization::AddDictionary(std::string_view jsonText, std::string_view dictionaryName) {
    auto fail = [&](const std::string& what) {
        return engine::LoadResult<>::Failure(fmt::format("Dictionary '{}': {}", dictionaryName, what));
    };
    nlohmann::json document;
    if (engine::LoadResult<> parsed = ParseJsonText(jsonText, document); !parsed) return fail(parsed.ErrorText());
    if (!document.is_object())
        return fail(fmt::format("expected an object of languages, got {}", JsonKindName(document)));

    // Staged here so that any failure below returns with texts_ unchanged, even when earlier
    // languages of the document were fine.
    std::map<Language, std::map<std::string, std::string, std::less<>>> added;
    for (const auto& [languageName, entries] : document.items()) {
        std::optional<Language> language = ParseLanguage(languageName);
        // Tested before the kind of value, so an unknown language is skipped even if its value is
        // not an object.
        if (!language || *language == Language::Unspecified) {
            engine::Log::Warning(
                fmt::format("Dictionary '{}': unknown language '{}' skipped.", dictionaryName, languageName));
            continue;
        }
        if (!entries.is_object()) {
            return fail(fmt::format("'{}' is {}, expected an object of texts", languageName, JsonKindName(entries)));
        }
        auto existing = texts_.find(*language);
        for (const auto& [key, text] : entries.items()) {
            if (!text.is_string()) {
                return fail(fmt::format("'{}.{}' is {}, expected a string", languageName, key, JsonKindName(text)));
            }
            // Keys clash only within one language, and a text added through AddRawString counts as
            // defined too.
            if (existing != texts_.end() && existing->second.contains(key)) {
                return fail(fmt::format("'{}.{}' is already defined", languageName, key));
            }
            added[*language].emplace(key, text.get<std::string>());
        }
    }
    // merge moves the nodes across and would leave duplicates behind, but the check above has
    // already ruled those out.
    for (auto& [language, entries] : added) texts_[language].merge(entries);
    return engine::LoadResult<>::Success();
}

// An existing text is kept, not overwritten.
bool Localization::AddRawString(Language language, std::string_view key, std::string_view value) {
    return texts_[language].emplace(std::string(key), std::string(value)).second;
}

void Localization::SetLanguage(Language language) {
    if (language == Language::Unspecified) {
        engine::Log::Warning(fmt::format("Localization: cannot switch to language Unspecified; staying with {}.",
                                         LanguageName(language_)));
        return;
    }
    language_ = language;
}

int Localization::Count() const {
    auto it = texts_.find(language_);
    return it == texts_.end() ? 0 : static_cast<int>(it->second.size());
}

std::string Localization::GetString(std::string_view key) const {
    const std::string* raw = FindRaw(language_, key);
    return raw == nullptr ? Missing(key) : *raw;
}

// The pointer leads into a map node: adding further texts leaves it valid, RemoveAll does not.
// Searching with a string_view needs no temporary string because the maps compare with
// std::less<>.
const std::string* Localization::FindRaw(Language language, std::string_view key) const {
    auto texts = texts_.find(language);
    if (texts == texts_.end()) return nullptr;
    auto it = texts->second.find(key);
    return it == texts->second.end() ? nullptr : &it->second;
}

std::string Localization::Missing(std::string_view key) const {
    engine::Log::Warning(fmt::format("Localization: no text for '{}' in {}.", key, LanguageName(language_)));
    return fmt::format("<NoKey>{}", key);
}

// The log gets the raw text and the reason, the caller only the key.
std::string Localization::FormatFailed(std::string_view key, const std::string& raw, const char* reason) const {
    engine::Log::Warning(fmt::format("Localization: text '{}' (\"{}\") cannot be formatted: {}.", key, raw, reason));
    return fmt::format("<Error>{}", key);
}

}  // namespace framework
