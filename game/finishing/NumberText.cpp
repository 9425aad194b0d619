/*
 * Turns floats into decimal text through one intermediate form: sign, up to seven significant
 * digits and a decimal exponent. Round7 builds that form and Fixed lays it out without an
 * exponent; the formatters differ in what they do between the two. NaN and infinities have to be
 * turned away before Round7, which reads its printf output as digits.
 */
#include "game/finishing/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Kilnvale {

NumberText::Rounded NumberText::Round7(float value) {
    Rounded r;
    // Negative zero compares equal here too, so it loses its sign and is written "0".
    if (value == 0.0f) {
        r.digits = "0";
        return r;
    }
    // A float widens to double exactly, and the C library rounds that exact value to the
    // nearest, ties to even.
    char buffer[32];
    // One digit before the point and six after it make seven: 12000 prints as 1.200000e+04 and
    // ends as digits "12", exponent 4.
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    const char* p = buffer;
    if (*p == '-') {
        r.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') r.digits += *p;
    r.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();
    return r;
}

std::string NumberText::Fixed(const Rounded& r) {
    std::string out = r.negative ? "-" : "";
    const int count = static_cast<int>(r.digits.size());
    // Digits "15" with exponent -3 need two zeros after the point: 0.0015.
    if (r.exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
    } else if (r.exponent + 1 >= count) {
        // The digits run out before the units place, so zeros fill up: "12" with exponent 4 gets
        // three and gives 12000.
        out += r.digits + std::string(static_cast<std::size_t>(r.exponent + 1 - count), '0');
    } else {
        const auto split = static_cast<std::size_t>(r.exponent + 1);
        out += r.digits.substr(0, split) + "." + r.digits.substr(split);
    }
    return out;
}

std::string NumberText::NonFinite(float value) {
    // Tested first, since a NaN fails the comparison below and would come out as "Infinity".
    if (std::isnan(value)) return "NaN";
    return value < 0.0f ? "-Infinity" : "Infinity";
}

std::string NumberText::General(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const Rounded r = Round7(value);
    // The exponent is the one after rounding: 0.0001f is stored slightly below 1e-4, yet rounds to
    // 1.000000e-04 and stays in plain form.
    if (r.digits == "0" || (r.exponent >= -4 && r.exponent < 7)) return Fixed(r);
    std::string out = r.negative ? "-" : "";
    out += r.digits.substr(0, 1);
    if (r.digits.size() > 1) out += "." + r.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", r.exponent < 0 ? '-' : '+', std::abs(r.exponent));
    return out + exponent;
}

std::string NumberText::Grouped(float value, int shift) {
    if (!std::isfinite(value)) return NonFinite(value);
    Rounded r = Round7(value);
    // Moving the exponent multiplies in decimal without a new rounding. Zero is left out, because
    // Fixed would write it as "00000".
    if (r.digits != "0") r.exponent += shift;
    const std::string plain = Fixed(r);
    const std::size_t begin = r.negative ? 1 : 0;
    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string out = plain.substr(0, begin);
    for (std::size_t i = begin; i < point; ++i) {
        out += plain[i];
        // Digits still to come before the point: in 12000 three are left after the 2, so the comma
        // goes there, and none follows the last digit.
        const std::size_t left = point - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + plain.substr(point);
}

std::string NumberText::Plain(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Fixed(Round7(value));
}

std::string NumberText::WrittenRevenue(float cost, float price) {
    // The shown figures have at most 7 significant digits, so a long double holds their
    // difference to far better than the 7 decimals written here.
    const long double difference =
        std::strtold(General(price).c_str(), nullptr) - std::strtold(General(cost).c_str(), nullptr);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7Lf", difference);
    // Seven decimals are always printed, so trimming zeros stops at the point at the latest:
    // 10.0000000 becomes "10." and then "10".
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative difference prints as -0.0000000 and trims down to "-0".
    return text == "-0" ? "0" : text;
}

}  // namespace Kilnvale
