/*
 * Each component owns one framework object and forwards the common calls to it, with an accessor
 * (Store, Values, Tables, Texts) that exposes the whole object for the rest. Only the settings
 * have a lifecycle here: they are loaded by Open and written back by Save or OnDestroy.
 */
#pragma once
// Thin components over the framework's settings, configuration values, data tables and
// localization, so game code reaches them like every other framework facility.
#include <memory>
#include <string>

#include "framework/config/Config.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/localization/Localization.h"
#include "framework/runtime/FrameworkComponent.h"
#include "framework/settings/Settings.h"

namespace framework {

class SettingComponent : public FrameworkComponent {
public:
    // Opens (and loads) the settings file; tests pass a temporary path.
    void Open(const std::string& path);
    // Open() replaces the Settings object, so a reference taken before it dangles afterwards;
    // fetch it again.
    Settings& Store() { return *settings_; }
    bool Save() { return settings_->Save(); }

    bool HasSetting(std::string_view key) const { return settings_->HasSetting(key); }
    bool GetBool(std::string_view key, bool fallback = false) const { return settings_->GetBool(key, fallback); }
    int GetInt(std::string_view key, int fallback = 0) const { return settings_->GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0.0f) const { return settings_->GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return settings_->GetString(key, fallback);
    }
    void SetBool(std::string_view key, bool v) { settings_->SetBool(key, v); }
    void SetInt(std::string_view key, int v) { settings_->SetInt(key, v); }
    void SetFloat(std::string_view key, float v) { settings_->SetFloat(key, v); }
    void SetString(std::string_view key, std::string_view v) { settings_->SetString(key, v); }

protected:
    void OnDestroy() override;

private:
    // Starts as a store with an empty path, so the calls above have an object to work on before
    // Open(). The empty path also makes OnDestroy skip saving.
    std::unique_ptr<Settings> settings_ = std::make_unique<Settings>(std::string());
};

class ConfigComponent : public FrameworkComponent {
public:
    Config& Values() { return config_; }
    int GetInt(std::string_view key, int fallback = 0) const { return config_.GetInt(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return config_.GetString(key, fallback);
    }

private:
    Config config_;
};

class DataTableComponent : public FrameworkComponent {
public:
    DataTableManager& Tables() { return tables_; }
    template <DataRow TRow>
    DataTable<TRow>* GetDataTable() const {
        // The table comes back mutable even through a const component.
        return tables_.GetDataTable<TRow>();
    }

private:
    DataTableManager tables_;
};

class LocalizationComponent : public FrameworkComponent {
public:
    Localization& Texts() { return texts_; }
    // Returns the text unformatted, so "{0}" stays in it; to fill in arguments, call GetString on
    // Texts(). A missing key gives "<NoKey>key", not an empty string.
    std::string GetString(std::string_view key) const { return texts_.GetString(key); }
    Language GetLanguage() const { return texts_.GetLanguage(); }
    // Strings fetched earlier are copies and keep the old language, so whoever displays them must
    // fetch them again.
    void SetLanguage(Language language) { texts_.SetLanguage(language); }

private:
    Localization texts_;
};

}  // namespace framework
