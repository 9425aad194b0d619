#pragma once
// Fills the Text on its object from the "Default" dictionary by key, each time it is enabled and
// whenever the language changes, so labels in form content need no code of their own. A label whose
// text the game chooses (a step name, a dialog's message) names the other keys it may show in
// `alsoShows`, so the content check measures each of them in its rectangle. A language whose words
// run longer may set its own font size in `fontSizeIn` (by language name, "English").
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Kilnvale {

class LocalizedText : public engine::Component {
public:
    std::string key;
    std::vector<std::string> alsoShows;
    std::map<std::string, float> fontSizeIn;

    // Changes the key and shows its text at once.
    void SetKey(const std::string& value);
    // Reads the text of `key` again (no key: the text is left alone) and sets the language's size.
    void Refresh();

    // Every enabled label reads its text again (after a language change).
    static void RefreshAll();
    // The font size this label uses in a language: its own, or the Text's size from the content.
    float FontSizeFor(const std::string& languageName, float contentSize) const;

    template <class B>
    static void Describe(B& t) {
        t.Field("key", &LocalizedText::key)
            .Field("alsoShows", &LocalizedText::alsoShows)
            .Field("fontSizeIn", &LocalizedText::fontSizeIn);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::vector<LocalizedText*>& Enabled();

    std::optional<float> contentSize_;  // the Text's size before any language changed it
};

}  // namespace Kilnvale
