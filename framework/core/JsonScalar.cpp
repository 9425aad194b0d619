/*
 * Reads one JSON value into a bool, int32, float or string and reports a refusal only as false.
 * JsonScalarProblem works out the reason afterwards from the same value, using the kind names of
 * JsonKindName.
 */
#include "framework/core/JsonScalar.h"

#include "engine/core/JsonLimits.h"

namespace framework {

bool ReadJsonScalar(const nlohmann::json& value, bool& out) {
    // Checked first since get throws on another kind; `out` then keeps its value.
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ReadJsonScalar(const nlohmann::json& value, int32_t& out) { return engine::JsonToInteger(value, out); }

bool ReadJsonScalar(const nlohmann::json& value, float& out) { return engine::JsonToFloat(value, out); }

bool ReadJsonScalar(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

std::string JsonScalarProblem(const nlohmann::json& value, const char* wanted) {
    const std::string kind = JsonKindName(value);
    // The right kind was still refused, so the range is to blame: 1e300 wanted as "number" gives
    // "is 1e+300, outside float".
    if (kind == wanted)
        return "is " + value.dump() + (kind == std::string("integer") ? ", outside int32" : ", outside float");
    return "is " + kind + ", expected " + wanted;
}

const char* JsonKindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "bool";
        // The parser stores 5 as unsigned and -5 as signed; messages call both integers.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "integer";
        case nlohmann::json::value_t::number_float: return "number";
        case nlohmann::json::value_t::string: return "string";
        case nlohmann::json::value_t::array: return "array";
        case nlohmann::json::value_t::object: return "object";
        default: return "unknown";
    }
}

}  // namespace framework
