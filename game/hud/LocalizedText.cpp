/*
 * Keeps a list of the enabled labels, so that one RefreshAll call can update them after a language
 * change. A label joins the list in OnEnable and leaves it in OnDisable or OnDestroy; the list
 * holds plain pointers, so a destroyed label must not stay in it.
 */
#include "game/hud/LocalizedText.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "framework/runtime/DataComponents.h"
#include "game/flow/GameEntry.h"

namespace Kilnvale {

std::vector<LocalizedText*>& LocalizedText::Enabled() {
    static std::vector<LocalizedText*> labels;
    return labels;
}

void LocalizedText::SetKey(const std::string& value) {
    key = value;
    Refresh();
}

void LocalizedText::Refresh() {
    if (!GameEntry::Localization) return;
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    if (!key.empty()) text->text = GameEntry::Localization->GetString(key);
    if (fontSizeIn.empty()) return;
    // Stored once, before the first override. With content size 30 and 24 for English, leaving
    // English gives 30 again, not 24.
    if (!contentSize_) contentSize_ = text->fontSize;
    text->fontSize = FontSizeFor(framework::LanguageName(GameEntry::Localization->GetLanguage()), *contentSize_);
}

float LocalizedText::FontSizeFor(const std::string& languageName, float contentSize) const {
    const auto it = fontSizeIn.find(languageName);
    return it != fontSizeIn.end() ? it->second : contentSize;
}

void LocalizedText::RefreshAll() {
    // A refresh never enables or disables a label, so the list is stable while we walk it.
    for (LocalizedText* label : Enabled()) label->Refresh();
}

void LocalizedText::OnEnable() {
    Enabled().push_back(this);
    Refresh();
}

void LocalizedText::OnDisable() { std::erase(Enabled(), this); }

void LocalizedText::OnDestroy() { std::erase(Enabled(), this); }

}  // namespace Kilnvale
