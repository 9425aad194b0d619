/*
 * Stores each value as the JSON it was set with and converts it only on reading. The four typed
 * getters are thin wrappers that pick T for the private template Get, which finds the key, tries
 * the conversion and falls back to the caller's default. CheckShape is static and touches no
 * store, so a document has to be checked before its values are passed to Set.
 */
#include "framework/core/ScalarStore.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/core/JsonScalar.h"

namespace framework {

ScalarStore::ScalarStore(std::string what) : what_(std::move(what)) {}

// Stops at the first bad value, so one call reports one problem. An empty object passes; nested
// objects, arrays and null are refused.
std::string ScalarStore::CheckShape(const nlohmann::json& document) {
    if (!document.is_object()) return fmt::format("expected an object, got {}", JsonKindName(document));
    for (const auto& [key, value] : document.items()) {
        if (!value.is_boolean() && !value.is_number() && !value.is_string()) {
            return fmt::format("'{}' is {}, expected a bool, number or string", key, JsonKindName(value));
        }
    }
    return {};
}

bool ScalarStore::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

bool ScalarStore::Remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

std::vector<std::string> ScalarStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

template <class T>
T ScalarStore::Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Read into a separate local so that a failed conversion cannot disturb defaultValue.
    T value{};
    if (ReadJsonScalar(it->second, value)) return value;
    engine::Log::Warning(fmt::format("{} '{}' {}; using the default.", what_, key,
                                     JsonScalarProblem(it->second, JsonScalarKindName<T>())));
    return defaultValue;
}

bool ScalarStore::GetBool(std::string_view key, bool defaultValue) const { return Get(key, defaultValue); }
int32_t ScalarStore::GetInt(std::string_view key, int32_t defaultValue) const { return Get(key, defaultValue); }
float ScalarStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
std::string ScalarStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // The copy makes T deduce as std::string; the view itself would make T a string_view.
    return Get(key, std::string(defaultValue));
}

// Does not check that the value is a scalar. The map's std::less<> lets find take the view
// directly, so a key string is built only for a new key.
void ScalarStore::Set(std::string_view key, nlohmann::json value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

nlohmann::json ScalarStore::ToJson() const {
    // Starts as an object so that an empty store gives {} and not null.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) document[key] = value;
    return document;
}

}  // namespace framework
