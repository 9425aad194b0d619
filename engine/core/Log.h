#pragma once
// One engine log with levels and sinks. The game's log lines are asserted by tests, so they pass
// through unchanged: a sink sees exactly the text that was written.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string message;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Records below this level are dropped before reaching any sink.
    static void SetMinimumLevel(LogLevel level);
};

// Writes "[level] message" lines to stderr.
class StderrLogSink : public ILogSink {
public:
    void Write(const LogRecord& record) override;
};

// Appends lines to a file; used by the desktop build for a log beside the settings.
class FileLogSink : public ILogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    void Write(const LogRecord& record) override;
    bool IsOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
};

// Keeps every record in memory while it lives; tests read it back.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    // True when some record's message equals text exactly.
    bool Has(std::string_view text) const;
    // True when some record's message contains text.
    bool Contains(std::string_view text) const;
    int Count(std::string_view exactText) const;
    bool HasLevel(LogLevel level) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
