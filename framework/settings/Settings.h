#pragma once
// The player's persistent settings: flat key -> bool/int/float/string, kept as a JSON object in
// one file. Save() replaces the file atomically, so a crash never leaves half a file behind; a
// file that cannot be read as settings is moved aside (settings.json.damaged-<time>) with a
// warning and the defaults are used. A symbolic link is written through; a path that is neither a
// regular file nor a missing one (a device, a FIFO, a folder) is refused when loading, and the
// settings then live in memory only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ScalarStore.h"

namespace framework {

// $XDG_CONFIG_HOME/kilnvale/settings.json, else ~/.config/kilnvale/settings.json; empty when
// there is no home folder (see UserFolder).
std::string DefaultSettingsPath();

class Settings {
public:
    // An empty path keeps the settings in memory only: Load and Save then succeed and touch nothing.
    explicit Settings(std::string path);

    const std::string& Path() const { return path_; }

    // Replaces the values in memory with the file's. A missing file gives empty settings and
    // true; a damaged one is set aside and gives empty settings and false, as does an unreadable one.
    bool Load();
    // Writes every value; false, with an error logged, when the file could not be replaced (or was
    // refused by Load). Settings made without a path live in memory only: saving writes nothing.
    bool Save() const;

    bool HasSetting(std::string_view key) const { return values_.Has(key); }
    bool RemoveSetting(std::string_view key) { return values_.Remove(key); }
    void RemoveAllSettings() { values_.RemoveAll(); }
    int Count() const { return values_.Count(); }
    std::vector<std::string> GetAllSettingNames() const { return values_.Keys(); }

    bool GetBool(std::string_view key, bool defaultValue = false) const { return values_.GetBool(key, defaultValue); }
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const { return values_.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const {
        return values_.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        return values_.GetString(key, defaultValue);
    }

    void SetBool(std::string_view key, bool value) { values_.SetBool(key, value); }
    void SetInt(std::string_view key, int32_t value) { values_.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) { values_.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) { values_.SetString(key, value); }

private:
    void SetAside(const std::string& reason);

    std::string path_;
    bool refused_ = false;
    ScalarStore values_{"Setting"};
};

}  // namespace framework
