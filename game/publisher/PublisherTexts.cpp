/*
 * Looks a text up in two steps: first in the game's dictionaries, then in a private one that Own
 * loads and keeps for the rest of the run. Get copies the game's current language onto the private
 * one before reading from it, and uses simplified Chinese while there is no localization
 * component.
 */
#include "game/publisher/PublisherTexts.h"

#include "engine/content/ContentKind.h"
#include "engine/core/Log.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/FrameworkComponent.h"
#include "framework/runtime/ResourceComponent.h"

namespace Kilnvale {

framework::Localization& PublisherTexts::Own() {
    static framework::Localization own;
    static bool loaded = false;
    if (!loaded) {
        auto* resources = framework::GameFrameworkEntry::GetComponent<framework::ResourceComponent>();
        std::string text;
        std::string error;
        if (!resources) return own;  // try again once the framework exists
        // Set before the read, so a failed load is logged once and not tried again on every
        // lookup.
        loaded = true;
        if (!resources->Library().ReadText(engine::ContentKind::Localization, "Publisher", text, error)) {
            engine::Log::Error("Can not load the publisher texts: " + error);
        } else if (engine::LoadResult<> r = own.AddDictionary(text, "Publisher"); !r.Ok()) {
            engine::Log::Error("Can not load the publisher texts: " + r.ErrorText());
        }
    }
    return own;
}

std::string PublisherTexts::Get(std::string_view key) {
    framework::Language language = framework::Language::ChineseSimplified;
    if (auto* game = framework::GameFrameworkEntry::GetComponent<framework::LocalizationComponent>()) {
        language = game->GetLanguage();
        if (const std::string* raw = game->Texts().GetRawString(key)) return *raw;
    }
    framework::Localization& own = Own();
    if (own.GetLanguage() != language) own.SetLanguage(language);
    return own.GetString(key);
}

}  // namespace Kilnvale
