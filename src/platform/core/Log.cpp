/*
 * Sends each line either to the innermost living capture or to standard error. Captures form a
 * stack linked through _outer: constructing one puts it on top and destroying it restores the one
 * before, so they must be destroyed in the reverse order of creation.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

namespace {
LogCapture* g_activeCapture = nullptr;
LogLevel g_minimumLevel = LogLevel::Info;
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}

void Log::SetMinimumLevel(LogLevel level) {
    g_minimumLevel = level;
}

bool Log::IsEnabled(LogLevel level) {
    // Has to match the tests in Write, or callers would skip lines that a capture should keep.
    return g_activeCapture != nullptr || level >= g_minimumLevel;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (g_activeCapture != nullptr) {
        g_activeCapture->_lines.push_back({level, std::string(text)});
        return;
    }
    if (level < g_minimumLevel)
        return;
    // The text may lack a terminating zero, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
}

LogCapture::LogCapture() : _outer(g_activeCapture) {
    g_activeCapture = this;
}

LogCapture::~LogCapture() {
    g_activeCapture = _outer;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogLine& line : _lines) {
        if (line.level == level)
            texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> LogCapture::AllTexts() const {
    std::vector<std::string> texts;
    for (const LogLine& line : _lines)
        texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const LogLine& line : _lines) {
        if (line.level == level && line.text == text)
            return true;
    }
    return false;
}

}  // namespace platform
