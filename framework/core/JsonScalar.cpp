/*
 * Reads a JSON value into a scalar only when its kind fits, and leaves the output untouched when
 * it doesn't. The message helpers name the kinds so that a refusal can be explained.
 */
#include "framework/core/JsonScalar.h"

#include <limits>

namespace framework {

bool ReadJsonScalar(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ReadJsonScalar(const nlohmann::json& value, int32_t& out) {
    // Unsigned values come first because is_number_integer accepts them too: 18446744073709551615
    // read as int64_t would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(number);
        return true;
    }
    if (!value.is_number_integer()) return false;
    auto number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(number);
    return true;
}

bool ReadJsonScalar(const nlohmann::json& value, float& out) {
    // Integers pass as well, so 2 reads as 2.0f.
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}

bool ReadJsonScalar(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

std::string JsonScalarProblem(const nlohmann::json& value, const char* wanted) {
    const std::string kind = JsonKindName(value);
    // When the kind is the wanted one, only the int32 range can have caused the refusal.
    if (kind == wanted) return "is " + value.dump() + ", outside int32";
    return "is " + kind + ", expected " + wanted;
}

const char* JsonKindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "integer";
        // Means a value written with a fraction or exponent: 1.5 wanted as an int gives "is
        // number, expected integer".
        case nlohmann::json::value_t::number_float: return "number";
        case nlohmann::json::value_t::string: return "string";
        case nlohmann::json::value_t::array: return "array";
        case nlohmann::json::value_t::object: return "object";
        default: return "unknown";
    }
}

}  // namespace framework
