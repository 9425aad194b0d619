#pragma once
// Configuration values of the application, read from content documents that are flat JSON
// objects of scalars: {"Scene.Menu": 1, "Scene.Main": 2, "Game.Title": "..."}.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/LoadResult.h"
#include "framework/core/ScalarStore.h"

namespace framework {

class Config {
public:
    // Adds every value of the document, or nothing when it is malformed, holds a non-scalar value
    // or a key another document already defined.
    engine::LoadResult<> AddConfigs(std::string_view jsonText, std::string_view configName);

    bool HasConfig(std::string_view key) const { return values_.Has(key); }
    bool RemoveConfig(std::string_view key) { return values_.Remove(key); }
    void RemoveAllConfigs() { values_.RemoveAll(); }
    int Count() const { return values_.Count(); }

    // The default when missing; also when the value is of another kind, with a warning.
    bool GetBool(std::string_view key, bool defaultValue = false) const { return values_.GetBool(key, defaultValue); }
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const { return values_.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const {
        return values_.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        return values_.GetString(key, defaultValue);
    }

private:
    ScalarStore values_{"Config"};
};

}  // namespace framework
