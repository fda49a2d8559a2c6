#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/ShuffleDifficulty.h"
#include "cards/Suit.h"
#include "rules/RulesDefaults.h"
#include "services/UtilityLogging.h"

// Readers of the text values a tournament sends with a match. Each answers nothing for
// a text it cannot read, so the caller keeps what it had. Numbers are read the same way
// on every device (no locale): surrounding whitespace and one sign are allowed, floats
// take '.' as the decimal point and an exponent; trailing text, overflow, infinities and
// NaN are refused.
class MatchParameterParsers {
public:
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // A Rank value from its name in any letter case ("eight") or its number ("6"). A
    // number that is no rank's value is refused: the deck could not be built from it.
    static std::optional<int> ParseRank(std::string_view text);
    // Two integers joined by '-' ("1-4"); empty pieces are dropped, so no bound can be
    // negative.
    static std::optional<std::pair<int, int>> ParseRange(std::string_view text);
    // Comma-separated suit names in any letter case ("hearts, Spades"); refused unless
    // every piece names a suit.
    static std::optional<std::vector<Suit>> ParseSuitList(std::string_view text);
    // "all", "easy", "medium" or "hard", exactly, once surrounding whitespace is trimmed.
    static std::optional<ShuffleDifficulty> ParseDeckDifficulty(std::string_view text);

    // Place bonuses as "label:v1>v2>...", one comma-separated piece per hand (first hand
    // first); each piece overwrites the first places of its hand's row. A piece that is
    // not "label:values", is beyond the table's hands or gives more values than the row
    // has places is skipped (said on `debug` while GlobalSettings::DEBUG_PARSING is set);
    // one with a value that is not an integer is skipped with an error line on `debug`.
    // Returns whether at least one row was written.
    static bool ParseRoundScoreByPlace(std::string_view text, RoundScoreByPlaceTable& table,
                                       const Utility::ConditionalDebug& debug);
};
