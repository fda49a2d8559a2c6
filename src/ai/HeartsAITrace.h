#pragma once

#include <string>
#include <string_view>

#include "services/GlobalSettings.h"
#include "services/UtilityLogging.h"

// The bots' trace of what their trees do. It is off unless switched on for debugging,
// and a line that is off is never built: bots decide thousands of times a second.
class HeartsAITrace {
public:
    static inline Utility::ConditionalDebug DEBUG_AI_TRACE{false, "HeartsAI"};

    static bool IsOn() { return GlobalSettings::ALLOW_DEBUG_LOGS && DEBUG_AI_TRACE.enableDebug; }

    // `makeLine` returns the line; it is called only while the trace is on.
    template <class MakeLine>
    static void Write(MakeLine&& makeLine) {
        if (IsOn())
            Utility::ConditionalDebugLog(DEBUG_AI_TRACE, makeLine());
    }

    // "[AI - " + the bot's name + "] " + text.
    static std::string BotLine(std::string_view playerName, std::string_view text);
};
