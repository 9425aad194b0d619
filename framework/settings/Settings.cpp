/*
 * Loads the settings file into a ScalarStore and writes it back whole. Load decides whether the
 * path can be used at all and remembers a refusal in refused_, which Save obeys without logging
 * again. Content that fails parsing or the shape check is renamed out of the way by SetAside, so
 * the next Save starts a new file.
 */
#include "framework/settings/Settings.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "framework/core/AtomicFile.h"
#include "framework/core/JsonText.h"
#include "framework/storage/UserFolders.h"

namespace framework {

namespace {

// settings.json.damaged-20240131-235959, with a counter when that name is already taken.
std::string DamagedPath(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string candidate = path + ".damaged-" + stamp;
    // If the stamped name is taken, "-1" is appended, then "-2", until a free name turns up, so an
    // earlier damaged file is not overwritten.
    for (int counter = 1; std::filesystem::exists(candidate); ++counter) {
        candidate = fmt::format("{}.damaged-{}-{}", path, stamp, counter);
    }
    return candidate;
}

}  // namespace

std::string DefaultSettingsPath() {
    const std::string folder = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
    // An empty result passes straight into Settings as its memory-only mode.
    return folder.empty() ? std::string() : folder + "/kilnvale/settings.json";
}

Settings::Settings(std::string path) : path_(std::move(path)) {}

bool Settings::Load() {
    // Cleared before any early return, so each failure below leaves empty settings and getters
    // fall back to their defaults.
    values_.RemoveAll();
    if (path_.empty()) return true;  // kept in memory only
    std::string refusal;
    // An empty target means the path was refused, with the reason in refusal. Set anew on each
    // Load.
    refused_ = AtomicWriteTarget(path_, refusal).empty();
    if (refused_) {
        engine::Log::Error(
            fmt::format("Settings cannot be kept in '{}' ({}); they stay in memory for this run.", path_, refusal));
        return false;
    }
    RemoveStaleTemporaries(path_);
    std::error_code ec;
    // Only a clean "does not exist" counts as a first run. When the check itself fails, ec is set
    // and the code goes on to report an unreadable file.
    if (!std::filesystem::exists(path_, ec) && !ec) return true;
    // Something that is not a file is left alone rather than moved aside.
    std::ifstream file;
    if (std::filesystem::is_regular_file(path_, ec)) file.open(path_, std::ios::binary);
    if (!file.is_open() || !file) {
        engine::Log::Error(fmt::format("Settings file '{}' cannot be read; using defaults.", path_));
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    // Closed before SetAside may rename the file.
    file.close();

    nlohmann::json document;
    if (engine::LoadResult<> parsed = ParseJsonText(text.str(), document); !parsed) {
        SetAside(parsed.ErrorText());
        return false;
    }
    // The whole document is checked before the first value is copied, so a damaged file
    // contributes nothing rather than half its keys.
    if (std::string problem = ScalarStore::CheckShape(document); !problem.empty()) {
        SetAside(problem);
        return false;
    }
    for (auto& [key, value] : document.items()) values_.Set(key, std::move(value));
    return true;
}

bool Settings::Save() const {
    if (path_.empty()) return true;  // kept in memory only: nothing to write
    if (refused_) return false;      // said once, when the file was loaded
    // Invalid UTF-8 in a string is replaced rather than failing the whole save.
    std::string text = values_.ToJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::string error;
    if (!WriteFileAtomically(path_, text, error)) {
        engine::Log::Error(fmt::format("Settings cannot be saved: {}", error));
        return false;
    }
    return true;
}

void Settings::SetAside(const std::string& reason) {
    std::string aside = DamagedPath(path_);
    std::error_code ec;
    // The error_code overload does not throw, so a failed move ends in a warning and the game
    // carries on with defaults.
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        engine::Log::Warning(
            fmt::format("Settings file '{}' is damaged ({}) and could not be moved aside: {}; "
                        "using defaults.",
                        path_, reason, ec.message()));
        return;
    }
    engine::Log::Warning(
        fmt::format("Settings file '{}' is damaged ({}); moved it to '{}', using defaults.", path_, reason, aside));
}

}  // namespace framework
