#pragma once
// Flat key -> scalar (bool, integer, number, string) values with typed getters, the common part
// of settings and configuration. A getter returns its default when the key is missing, and also
// when the key holds another kind of value, with a warning since that means a bad file or a typo.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class ScalarStore {
public:
    // `what` names a value in warnings: "Setting", "Config".
    explicit ScalarStore(std::string what);

    // Empty when the document is an object whose every value is a bool, number or string;
    // otherwise says what is wrong.
    static std::string CheckShape(const nlohmann::json& document);

    bool Has(std::string_view key) const;
    bool Remove(std::string_view key);
    void RemoveAll() { values_.clear(); }
    int Count() const { return static_cast<int>(values_.size()); }
    std::vector<std::string> Keys() const;

    bool GetBool(std::string_view key, bool defaultValue) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetInt(std::string_view key, int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    // Sets a value already known to be a scalar (a document that passed CheckShape).
    void Set(std::string_view key, nlohmann::json value);
    nlohmann::json ToJson() const;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;

    std::string what_;
    std::map<std::string, nlohmann::json, std::less<>> values_;
};

}  // namespace framework
