#pragma once
// What the settlement writes for a result band, in a reader's language: the piece's name and the
// money. Chinese readers get the amounts in ten thousands as configured (1.2万); everyone else
// gets whole amounts written their way (¥12,000). The layout of an amount, unit included, is the
// dictionary's "Settlement.Money": {0} is the sign, {1} the number.
#include <optional>
#include <string>

#include "framework/localization/Localization.h"
#include "game/flow/LevelResultConfig.h"

namespace Kilnvale {

struct SettlementLedger {
    std::optional<std::string> name;  // none: the band names no piece
    std::string cost, price, revenue;
    float revenueValue = 0.0f;  // price minus cost, in single precision

    static constexpr const char* kMoneyKey = "Settlement.Money";

    static SettlementLedger For(const LevelResultConfig& band, framework::Language language,
                                const framework::Localization& dictionary);
    // One amount given in ten thousands. `plain` writes a Chinese amount in full digits (the
    // revenue) rather than in the general format (cost and price).
    static std::string Money(float tenThousands, bool plain, framework::Language language,
                             const framework::Localization& dictionary);
    // The band's piece name for this reader: Chinese as configured, another language from the
    // band's translations (falling back to the Chinese name).
    static std::optional<std::string> Name(const LevelResultConfig& band, framework::Language language);
};

}  // namespace Kilnvale
