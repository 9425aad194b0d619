#pragma once
// Texts of the SDK's own windows, in the game's language. The game's dictionary wins when it has
// the key; otherwise they come from the SDK's own dictionary "Publisher", read on first use: the
// privacy window opens before the game has loaded its dictionaries.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "framework/localization/Localization.h"

namespace Kilnvale {

class PublisherTexts {
public:
    static std::string Get(std::string_view key);
    template <class... Args>
    static std::string Format(std::string_view key, Args&&... args) {
        const std::string raw = Get(key);
        try {
            return fmt::format(fmt::runtime(raw), std::forward<Args>(args)...);
        } catch (const fmt::format_error&) {
            return raw;
        }
    }

private:
    static framework::Localization& Own();
};

}  // namespace Kilnvale
