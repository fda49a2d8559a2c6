#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "services/GlobalSettings.h"

// The conditional logger every logging class uses. Gated lines are written
// only while GlobalSettings::ALLOW_DEBUG_LOGS and the owner's flag are both on;
// warnings are always written.
namespace Utility {

// One per logging class: whether its lines are wanted and the label in front of them.
struct ConditionalDebug {
    bool enableDebug = false;
    // May be null: the line then carries no prefix at all.
    const char* systemName = nullptr;

    constexpr ConditionalDebug(bool enabled, const char* name)
        : enableDebug(enabled), systemName(name) {}
};

// Whether the record's gated lines are written now; callers test it before building a
// costly message. Inline: the bots ask it at every condition they check.
inline bool IsDebugLogOn(const ConditionalDebug& record) {
    return GlobalSettings::ALLOW_DEBUG_LOGS && record.enableDebug;
}

void ConditionalDebugLog(const ConditionalDebug& record, std::string_view message);
void ConditionalDebugLog(bool condition, std::string_view message);
void ConditionalDebugLog(bool condition, const char* system, std::string_view message);
// Calls `makeMessage` for the line's text only when the line is written, so a
// disabled line costs no text building.
template <std::invocable MakeMessage>
void ConditionalDebugLog(const ConditionalDebug& record, MakeMessage&& makeMessage) {
    if (IsDebugLogOn(record))
        ConditionalDebugLog(record, std::string_view(makeMessage()));
}

void ConditionalDebugError(const ConditionalDebug& record, std::string_view message);
void ConditionalDebugError(bool condition, std::string_view message);
void ConditionalDebugError(bool condition, const char* system, std::string_view message);
// The lazy form of ConditionalDebugError(record, message), as for ConditionalDebugLog.
template <std::invocable MakeMessage>
void ConditionalDebugError(const ConditionalDebug& record, MakeMessage&& makeMessage) {
    if (IsDebugLogOn(record))
        ConditionalDebugError(record, std::string_view(makeMessage()));
}

void DebugWarning(std::string_view message);
void DebugWarning(std::string_view system, std::string_view message);
// Warns with the message when the expected condition does not hold.
void ConditionalDebugWarning(bool expectedCondition_noWarning, std::string_view message);

// The text form messages use for booleans: "True" or "False".
const char* BoolText(bool value);

}  // namespace Utility
