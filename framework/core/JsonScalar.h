#pragma once
// Reading one JSON value as a game scalar, shared by settings, configuration and data rows.
// Integers must be JSON integers within int32; floats accept any JSON number; no other
// conversions happen (a string "1" is not an int).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <type_traits>

namespace framework {

bool ReadJsonScalar(const nlohmann::json& value, bool& out);
bool ReadJsonScalar(const nlohmann::json& value, int32_t& out);
bool ReadJsonScalar(const nlohmann::json& value, float& out);
bool ReadJsonScalar(const nlohmann::json& value, std::string& out);

// What a value is, for messages: "null", "bool", "integer", "number", "string", "array", "object".
const char* JsonKindName(const nlohmann::json& value);

// Why ReadJsonScalar refused a value it wanted as `wanted`: "is string, expected integer", or
// "is 4000000000, outside int32" for an integer out of range.
std::string JsonScalarProblem(const nlohmann::json& value, const char* wanted);

// What ReadJsonScalar wants for T, in the same words.
template <class T>
constexpr const char* JsonScalarKindName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "integer";
    else if constexpr (std::is_same_v<T, float>)
        return "number";
    else
        return "string";
}

}  // namespace framework
