/*
 * Passes each log message to a process-wide list of sinks, which print it, append it to a file or
 * keep it in memory. The list and the minimum level sit behind one mutex, while the sinks
 * themselves run outside it. A capture is a sink that adds itself on construction and removes
 * itself on destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    LogLevel minimum = LogLevel::Debug;
};
// A function-local static is built on first use, so logging also works from the constructors of
// other static objects.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::vector<std::shared_ptr<ILogSink>> sinks;
    {
        std::lock_guard lock(state.mutex);
        // Relies on the enumerators being declared in rising severity: with a minimum of Warning,
        // Debug and Info stop here.
        if (level < state.minimum) return;
        // Sinks are called from a copy after the lock is released, so a sink may itself log or
        // change the list without deadlocking. The copied pointers also keep a sink alive if
        // another thread removes it meanwhile; it may then still receive this record.
        sinks = state.sinks;
    }
    LogRecord record{level, std::string(message)};
    for (auto& sink : sinks) sink->Write(record);
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Removes every matching entry, so a sink added twice is gone after one call.
    std::erase(state.sinks, sink);
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

void StderrLogSink::Write(const LogRecord& record) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(record.level), record.message.c_str());
}

// A failed open leaves a null handle, which turns Write into a no-op; IsOpen tells the two cases
// apart.
FileLogSink::FileLogSink(const std::string& path) { file_ = std::fopen(path.c_str(), "a"); }

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogRecord& record) {
    if (!file_) return;
    std::fprintf(file_, "[%s] %s\n", LogLevelName(record.level), record.message.c_str());
    // Flushing per record hands each line to the system at once, so it isn't lost in the buffer if
    // the program crashes.
    std::fflush(file_);
}

class LogCapture::Sink : public ILogSink {
public:
    void Write(const LogRecord& record) override {
        // Needs its own lock because Log::Write calls sinks without holding the log's mutex,
        // possibly from several threads.
        std::lock_guard lock(mutex);
        records.push_back(record);
    }
    mutable std::mutex mutex;
    std::vector<LogRecord> records;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Log::AddSink(sink_); }

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(sink_->mutex);
    return sink_->records;
}

bool LogCapture::Has(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(sink_->mutex);
    return std::any_of(sink_->records.begin(), sink_->records.end(),
                       [&](const LogRecord& r) { return r.message.find(text) != std::string::npos; });
}

int LogCapture::Count(std::string_view exactText) const {
    std::lock_guard lock(sink_->mutex);
    return static_cast<int>(std::count_if(sink_->records.begin(), sink_->records.end(),
                                          [&](const LogRecord& r) { return r.message == exactText; }));
}

bool LogCapture::HasLevel(LogLevel level) const {
    std::lock_guard lock(sink_->mutex);
    return std::any_of(sink_->records.begin(), sink_->records.end(),
                       [&](const LogRecord& r) { return r.level == level; });
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->records.clear();
}

}  // namespace engine
