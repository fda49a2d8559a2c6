#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "services/UtilityLogging.h"

// The bots' trace of what their trees do. It is off unless switched on for debugging,
// and a line that is off is never built: bots decide thousands of times a second.
class HeartsAITrace {
public:
    static inline Utility::ConditionalDebug DEBUG_AI_TRACE{false, "HeartsAI"};

    // `makeLine` returns the line; it is called only while the trace is on.
    template <class MakeLine>
    static void Write(MakeLine&& makeLine) {
        Utility::ConditionalDebugLog(DEBUG_AI_TRACE, std::forward<MakeLine>(makeLine));
    }

    // "[AI - " + the bot's name + "] " + text.
    static std::string BotLine(std::string_view playerName, std::string_view text);
};
