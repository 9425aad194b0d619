#include "game/publisher/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/DurableFiles.h"
#include "engine/core/Log.h"
#include "framework/storage/UserFolders.h"

namespace Kilnvale {

namespace {
std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Only the part below one second; {:03} pads it, so 7 ms is written as .007.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return fmt::format("{}.{:03}Z", text, millis);
}
}  // namespace

std::string AnalyticsLog::DefaultPath() {
    const std::string folder = framework::XdgBaseFolder("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? std::string() : folder + "/kilnvale/analytics.jsonl";
}

AnalyticsLog::AnalyticsLog(std::string path) : path_(std::move(path)) {}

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
    // No indent keeps the event on one line, and line breaks inside strings are escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!consent_) {
        pending_.push_back(std::move(text));
        return;
    }
    Append({text});
}

namespace {
// Where the file's last whole line ends: a crash or a full disk may have left half a line after it.
off_t EndOfWholeLines(int fd, off_t size) {
    char tail[512];
    off_t end = size;
    while (end > 0) {
        const off_t from = end > static_cast<off_t>(sizeof tail) ? end - static_cast<off_t>(sizeof tail) : 0;
        const ssize_t got = ::pread(fd, tail, static_cast<std::size_t>(end - from), from);
        if (got <= 0) return size;
        for (ssize_t i = got; i > 0; --i)
            if (tail[i - 1] == '\n') return from + i;
        end = from;
    }
    return 0;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}
}  // namespace

void AnalyticsLog::Append(const std::vector<std::string>& lines) {
    if (lines.empty() || path_.empty()) return;
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    std::error_code ec;
    const std::filesystem::path file(path_);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    bool written = false;
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // Whole lines only: drop a half line left before, and take back a batch that did not fit
        // (should that fail too, the next append drops it).
        const off_t start = EndOfWholeLines(fd, status.st_size);
        written = ::ftruncate(fd, start) == 0 && ::lseek(fd, start, SEEK_SET) == start && WriteAll(fd, text);
        [[maybe_unused]] const int undone = written ? 0 : ::ftruncate(fd, start);
    }
    if (fd >= 0) ::close(fd);
    // The browser keeps files only once they are flushed to its storage.
    if (written) engine::FlushDurableFiles();
    // Analytics never stop the game; one warning is enough.
    if (!written && !warned_) {
        warned_ = true;
        engine::Log::Warning(fmt::format("Analytics events cannot be written to '{}'.", path_));
    }
}

}  // namespace Kilnvale
