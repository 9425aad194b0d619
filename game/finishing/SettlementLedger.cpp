/*
 * Turns a result band into the strings the settlement shows. For computes the revenue once as a
 * float and passes cost, price and revenue through Money, which picks the number style by language
 * and sets it into the dictionary's layout.
 */
#include "game/finishing/SettlementLedger.h"

#include <cmath>

#include "game/finishing/NumberText.h"

namespace Kilnvale {

namespace {
// A Chinese amount keeps its ten thousands; others are written in whole units.
constexpr int kTenThousand = 4;
}  // namespace

std::string SettlementLedger::Money(float tenThousands, bool plain, framework::Language language,
                                    const framework::Localization& dictionary) {
    // The sign is split off because the layout places it apart from the number, for instance ahead
    // of a currency mark. Negative zero counts as unsigned.
    const bool negative = std::signbit(tenThousands) && tenThousands != 0.0f;
    const float size = std::fabs(tenThousands);
    // 1.2 becomes "1.2" for Simplified Chinese and "12,000" for any other language.
    const std::string number = language == framework::Language::ChineseSimplified
                                   ? (plain ? NumberText::Plain(size) : NumberText::General(size))
                                   : NumberText::Grouped(size, kTenThousand);
    const std::string sign = negative ? "-" : "";
    const std::string* layout = dictionary.GetRawString(language, kMoneyKey);
    if (!layout) return sign + number;
    // The layout is known only at run time, so a malformed one throws here instead of failing to
    // compile. The bare signed number is then shown, as when the key is missing.
    try {
        return fmt::format(fmt::runtime(*layout), sign, number);
    } catch (const fmt::format_error&) {
        return sign + number;
    }
}

std::optional<std::string> SettlementLedger::Name(const LevelResultConfig& band, framework::Language language) {
    if (!band.showTeapotName) return std::nullopt;
    return framework::ForReader(*band.showTeapotName, band.showTeapotNameIn, language);
}

SettlementLedger SettlementLedger::For(const LevelResultConfig& band, framework::Language language,
                                       const framework::Localization& dictionary) {
    SettlementLedger ledger;
    ledger.name = Name(band, language);
    // Single precision first, then 7 significant digits: 3.5 - 1.2 shows as 2.3, not 2.2999999.
    ledger.revenueValue = band.showPrice - band.showCost;
    ledger.cost = Money(band.showCost, false, language, dictionary);
    ledger.price = Money(band.showPrice, false, language, dictionary);
    ledger.revenue = Money(ledger.revenueValue, true, language, dictionary);
    return ledger;
}

}  // namespace Kilnvale
