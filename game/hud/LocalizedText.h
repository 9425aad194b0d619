#pragma once
// Fills the Text on its object from the "Default" dictionary by key, each time it is enabled and
// whenever the language changes, so labels in form content need no code of their own.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Kilnvale {

class LocalizedText : public engine::Component {
public:
    std::string key;

    // Changes the key and shows its text at once.
    void SetKey(const std::string& value);
    // Reads the text of `key` again (no key: the Text is left alone).
    void Refresh();

    // Every enabled label reads its text again (after a language change).
    static void RefreshAll();

    template <class B>
    static void Describe(B& t) {
        t.Field("key", &LocalizedText::key);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::vector<LocalizedText*>& Enabled();
};

}  // namespace Kilnvale
