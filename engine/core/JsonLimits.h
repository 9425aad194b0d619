#pragma once
// Limits every reader of outside JSON keeps, and the checked conversions of JSON numbers.
//
// nlohmann's parser is iterative, but copying, comparing, dumping and our own tree readers recurse
// once per level, so a deeply nested document would overflow the stack long after it parsed.
// Numbers are converted only when the value fits: a cast of an out-of-range double to float or
// int is undefined, and a silent wrap turns "-2147483649" into a huge positive count.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper than any document of ours (a scene nests objects a dozen deep, two levels each).
inline constexpr int kMaxJsonDepth = 128;

// How deeply arrays and objects nest in `text`, counted without parsing (strings are skipped), so
// the check costs one pass and no memory. Stops counting past `limit`.
int JsonNestingDepth(std::string_view text, int limit = kMaxJsonDepth + 1);

// "nested more than 128 levels deep" when `text` is too deep, else empty.
std::string CheckJsonDepth(std::string_view text);

// A JSON number as a finite float; false for other types, non-finite values and magnitudes a
// float cannot hold.
template <class J>
bool JsonToFloat(const J& j, float& out) {
    if (!j.is_number()) return false;
    const double value = j.template get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(value);
    return true;
}

// A JSON integer that fits in I; false for other types (booleans, fractions) and values out of range.
template <class I, class J>
bool JsonToInteger(const J& j, I& out) {
    static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
    if (j.is_number_unsigned()) {
        const std::uint64_t value = j.template get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(value);
        return true;
    }
    if (!j.is_number_integer()) return false;
    const std::int64_t value = j.template get<std::int64_t>();
    if constexpr (std::is_unsigned_v<I>) {
        if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<I>::max()) return false;
    } else {
        if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max()) return false;
    }
    out = static_cast<I>(value);
    return true;
}

}  // namespace engine
