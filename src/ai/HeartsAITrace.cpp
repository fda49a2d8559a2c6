/*
 * Puts a bot's name in front of its trace text.
 */
#include "ai/HeartsAITrace.h"

std::string HeartsAITrace::BotLine(std::string_view playerName, std::string_view text) {
    std::string line = "[AI - ";
    line += playerName;
    line += "] ";
    line += text;
    return line;
}
