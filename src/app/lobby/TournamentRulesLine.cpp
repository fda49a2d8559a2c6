/*
 * Turns a tournament's raw parameters into one line of text. RulesController reads them into a
 * MatchParameters, small helpers format each value, and Describe joins the labelled pieces with a
 * separator. No state is kept between calls.
 */
#include "app/lobby/TournamentRulesLine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "cards/DeckConfiguration.h"
#include "rules/MatchParameters.h"
#include "rules/RulesController.h"
#include "services/ScreenTexts.h"
#include "services/UtilityLogging.h"

namespace {

constexpr std::string_view kSeparator = " \u00b7 ";
// The lobby reads every tournament each time it opens: its reading stays out of the log.
constexpr Utility::ConditionalDebug kQuiet{false, "Lobby"};

std::string Piece(std::string_view label, const std::string& value) {
    return ScreenTexts::Get(label) + " " + value;
}

std::string DeckText(const MatchParameters& parameters) {
    // Building the deck is itself the check: std::out_of_range becomes a word in the line, while
    // any other exception passes through to the caller.
    try {
        const DeckConfiguration deck(parameters.min_card_rank, parameters.removed_suits,
                                     parameters.players_Amount);
        return std::to_string(deck.CardCount());
    } catch (const std::out_of_range&) {
        return ScreenTexts::Get("unplayable");
    }
}

// "5:00"
std::string TimeText(float seconds) {
    // Rounds before splitting, so 59.6 seconds reads "1:00" and not "0:60". A negative time counts
    // as zero and reads "0:00".
    const long total = std::lround(std::max(seconds, 0.0f));
    const long rest = total % 60;
    return std::to_string(total / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string DifficultyText(const MatchParameters& parameters) {
    // Equal bounds give one number, "10", instead of "10-10".
    if (parameters.min_difficulty == parameters.max_difficulty)
        return std::to_string(parameters.min_difficulty);
    return std::to_string(parameters.min_difficulty) + "-" +
           std::to_string(parameters.max_difficulty);
}

}  // namespace

namespace TournamentRulesLine {

std::string Describe(const MatchRules& parameters) {
    const MatchParameters read = RulesController::ReadGameParams(parameters, kQuiet);
    // The first piece goes in bare, so that each later one can bring its separator in front.
    std::string line = Piece("Players", std::to_string(read.players_Amount));
    for (const std::string& piece :
         {Piece("Deck", DeckText(read)), Piece("Hands", std::to_string(read.rounds_Amount)),
          Piece("Time", TimeText(read.initialTimeForMatch)),
          Piece("Difficulty", DifficultyText(read))})
        line.append(kSeparator).append(piece);
    return line;
}

}  // namespace TournamentRulesLine
