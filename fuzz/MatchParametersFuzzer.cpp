// Arbitrary bytes as a tournament's match parameters, read the way the rules controller
// reads them and turned into the match's deck. Reading must never crash, and whatever
// it keeps must stay usable: a real rank, real suits, a finite match length, the
// streak windows untouched. Only an unplayable deck may throw (std::out_of_range).
//
// Input: one parameter per line. "key=value" with a known key sets that key; any other
// line picks its key by its first byte (unknown keys included) and takes the rest as
// the value.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cards/DeckConfiguration.h"
#include "cards/Rank.h"
#include "platform/core/Log.h"
#include "rules/MatchParameters.h"
#include "rules/RulesController.h"
#include "rules/RulesDefaults.h"
#include "sdk/MatchRules.h"
#include "services/GlobalSettings.h"
#include "services/UtilityLogging.h"

namespace {

using R = RulesController;
constexpr std::array<std::string_view, 22> kKeys = {
    R::TOURNAMENT_DECK_DIFFICULTY_KEY,
    R::SCORE_ROUNDS_RANK_BONUS,
    R::SKILLZ_DYNAMIC_DIFFICULTY,
    R::INITIAL_MATCH_TIME_KEY,
    R::DEFAULT_ROUNDS_NUMBER,
    R::STAR_PLAYER_MULTIPLIER,
    R::SCORE_HEART_TAKEN,
    R::SCORE_QUEEN_SPADES_TAKEN,
    R::SCORE_GIVE_HEART,
    R::SCORE_GIVE_QUEEN_SPADES,
    R::SCORE_SHOOT_TO_MOON,
    R::SCORE_SHOOT_SUN,
    R::SCORE_FINISH_TIME_KEY,
    R::SCORE_QUITTING_TIME_KEY,
    R::MIN_CARD_RANK,
    R::PLAYER_AMOUNT,
    R::MAX_BOT_ERROR_RATE,
    R::DIFFICULTY_OVERRIDE,
    R::REMOVED_SUITS,
    R::LOCATION_OVERRIDE,
    "",
    "unknown_key",
};

bool IsKnownKey(std::string_view name) {
    for (std::string_view key : kKeys) {
        if (!key.empty() && key == name)
            return true;
    }
    return false;
}

MatchRules ToMatchRules(std::string_view input) {
    MatchRules rules;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
        if (line.empty())
            continue;
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && IsKnownKey(line.substr(0, equals))) {
            rules[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
            continue;
        }
        const std::string_view key = kKeys[static_cast<std::uint8_t>(line[0]) % kKeys.size()];
        rules[std::string(key)] = std::string(line.substr(1));
    }
    return rules;
}

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every line is built, then kept off stderr, which would slow the fuzzer down.
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    GlobalSettings::DEBUG_PARSING = true;
    platform::LogCapture quiet;
    const Utility::ConditionalDebug debug{true, "RulesController"};

    const MatchRules rules =
        ToMatchRules(std::string_view(reinterpret_cast<const char*>(data), size));
    const MatchParameters parameters = RulesController::ReadGameParams(rules, debug);

    Check(!RankName(static_cast<Rank>(parameters.min_card_rank)).empty());
    for (Suit suit : parameters.removed_suits)
        Check(!SuitName(suit).empty());
    Check(!ShuffleDifficultyName(parameters.tournamentDeckDifficultyLevel).empty());
    Check(std::isfinite(parameters.initialTimeForMatch));
    Check(parameters.streakWindows == RulesDefaults::defaultStreakWindows());

    try {
        const DeckConfiguration deck(parameters.min_card_rank, parameters.removed_suits,
                                     parameters.players_Amount);
        Check(deck.CardCount() >= 0 && deck.CardCount() <= 52);
    } catch (const std::out_of_range&) {
        // A deck nobody can open a hand with: the match cannot be played.
    }
    return 0;
}
