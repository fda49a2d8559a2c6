#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The platform log: every line at or above the minimum level goes to standard error
// with its level, unless a LogCapture is alive, in which case the innermost capture
// keeps it instead, whatever its level (tests assert every line).
namespace Log {
void Write(LogLevel level, std::string_view text);
// Lines below `level` are dropped while no capture runs; Info (the default) keeps all.
void SetMinimumLevel(LogLevel level);
// Whether a line of `level` would be kept now: hot paths test it before building one.
bool IsEnabled(LogLevel level);
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
const char* LevelName(LogLevel level);
}  // namespace Log

// Collects log lines for the length of its life, so tests can assert exact lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    // The texts of the lines of one level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    // Every text, whatever its level, in order.
    std::vector<std::string> AllTexts() const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> _lines;
    LogCapture* _outer;
};

}  // namespace platform
