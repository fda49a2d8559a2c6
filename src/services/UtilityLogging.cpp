/*
 * Sends gated log lines through one function, WriteGated, whichever overload the caller picks. The
 * overloads differ only in where the condition and label come from: a ConditionalDebug record or
 * plain arguments. Warnings go around that gate straight to the platform log.
 */
#include "services/UtilityLogging.h"

#include "platform/core/Log.h"
#include "services/GlobalSettings.h"

namespace Utility {

namespace {

void WriteGated(platform::LogLevel level, bool condition, const char* system,
                std::string_view message) {
    if (!GlobalSettings::ALLOW_DEBUG_LOGS || !condition)
        return;
    // A null label must leave here, because appending a null pointer to a std::string below is
    // undefined behaviour.
    if (system == nullptr) {
        platform::Log::Write(level, message);
        return;
    }
    // With system "Bots" and message "ready" the line reads "VANTOR :: Bots :: ready".
    std::string line = "VANTOR :: ";
    line += system;
    line += " :: ";
    line += message;
    platform::Log::Write(level, line);
}

}  // namespace

void ConditionalDebugLog(const ConditionalDebug& record, std::string_view message) {
    WriteGated(platform::LogLevel::Info, record.enableDebug, record.systemName, message);
}

void ConditionalDebugLog(bool condition, std::string_view message) {
    WriteGated(platform::LogLevel::Info, condition, nullptr, message);
}

void ConditionalDebugLog(bool condition, const char* system, std::string_view message) {
    WriteGated(platform::LogLevel::Info, condition, system, message);
}

void ConditionalDebugError(const ConditionalDebug& record, std::string_view message) {
    WriteGated(platform::LogLevel::Error, record.enableDebug, record.systemName, message);
}

void ConditionalDebugError(bool condition, std::string_view message) {
    WriteGated(platform::LogLevel::Error, condition, nullptr, message);
}

void ConditionalDebugError(bool condition, const char* system, std::string_view message) {
    WriteGated(platform::LogLevel::Error, condition, system, message);
}

void DebugWarning(std::string_view message) {
    platform::Log::Warning(message);
}

// The label stands first here, without the "VANTOR" prefix that labelled gated lines carry.
void DebugWarning(std::string_view system, std::string_view message) {
    std::string line(system);
    line += " :: ";
    line += message;
    platform::Log::Warning(line);
}

// The condition works the other way round from ConditionalDebugLog: true keeps this silent, false
// writes.
void ConditionalDebugWarning(bool expectedCondition_noWarning, std::string_view message) {
    if (!expectedCondition_noWarning)
        DebugWarning(message);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Utility
