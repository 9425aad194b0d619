#include "game/publisher/AnalyticsLog.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/DurableFiles.h"
#include "engine/core/Log.h"

namespace Kilnvale {

namespace {
std::string EnvironmentFolder(const char* variable) {
    const char* value = std::getenv(variable);
    // Relative folders in these variables are to be ignored.
    return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return fmt::format("{}.{:03}Z", text, millis);
}
}  // namespace

std::string AnalyticsLog::DefaultPath() {
    std::string folder = EnvironmentFolder("XDG_DATA_HOME");
    if (folder.empty()) {
        const std::string home = EnvironmentFolder("HOME");
        if (!home.empty()) folder = home + "/.local/share";
    }
    return folder.empty() ? std::string("kilnvale/analytics.jsonl") : folder + "/kilnvale/analytics.jsonl";
}

AnalyticsLog::AnalyticsLog(std::string path) : path_(path.empty() ? DefaultPath() : std::move(path)) {}

void AnalyticsLog::GiveConsent() {
    consent_ = true;
    Append(pending_);
    pending_.clear();
}

void AnalyticsLog::Record(const std::string& label, nlohmann::ordered_json params) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["label"] = label;
    line["params"] = std::move(params);
    line["time"] = UtcTimestamp();
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!consent_) {
        pending_.push_back(std::move(text));
        return;
    }
    Append({text});
}

void AnalyticsLog::Append(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::error_code ec;
    const std::filesystem::path file(path_);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    for (const std::string& line : lines) out << line << '\n';
    out.flush();
    out.close();
    engine::FlushDurableFiles();
    // Analytics never stop the game; one warning is enough.
    if (!out && !warned_) {
        warned_ = true;
        engine::Log::Warning(fmt::format("Analytics events cannot be written to '{}'.", path_));
    }
}

}  // namespace Kilnvale
