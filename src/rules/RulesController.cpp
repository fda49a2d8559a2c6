/*
 * Settles the rules of a match and answers questions about them. Awake asks the tournament service
 * for the match's rules, lets ReadGameParams lay them over the defaults, and builds the deck
 * configuration from the result. Each key is read on its own, so a missing or unreadable one costs
 * only its own value. ScoreByPlace and FullWindowForStreakZone read the stored parameters, so
 * Awake has to run before their answers reflect the match.
 */
#include "rules/RulesController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "rules/MatchParameterParsers.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentService.h"
#include "services/GlobalSettings.h"

namespace {

// The type names the "Could not parse" lines give for each parser's result.
constexpr std::string_view kIntegerType = "Int32";
constexpr std::string_view kFloatType = "Single";
constexpr std::string_view kRankType = "Rank";
constexpr std::string_view kRangeType = "Range";
constexpr std::string_view kSuitListType = "Suit[]";
constexpr std::string_view kPlaceBonusType = "Int32[][]";

// Looks up one key of the tournament's table at a time and logs what it found.
class GameParamsReader {
public:
    // Both arguments are kept as references, so the table and the debug switch must outlive the
    // reader.
    GameParamsReader(const MatchRules& gameParams, const Utility::ConditionalDebug& debug)
        : _gameParams(gameParams), _debug(debug) {}

    // The key's value as `parse` reads it; none when the key is missing, its value empty
    // or unreadable (each logged as an error).
    template <class Parse>
    auto Read(std::string_view key, std::string_view typeName, Parse parse) const
        -> decltype(parse(std::string_view{})) {
        // The return type is whatever `parse` returns, which has to be an optional for the empty
        // results below to work.
        const std::string* text = Lookup(key);
        if (text == nullptr)
            return std::nullopt;
        auto value = parse(std::string_view(*text));
        if (!value)
            Error([key, typeName] {
                return "Could not parse gameParams[" + std::string(key) + "] into type " +
                       std::string(typeName);
            });
        return value;
    }

    // Replaces `field` when the key's value can be read.
    template <class T, class Parse>
    void ReadInto(T& field, std::string_view key, std::string_view typeName, Parse parse) const {
        // On failure the field is not touched, so what it held before the call, normally the
        // default, stays in force.
        if (auto value = Read(key, typeName, parse))
            field = *value;
    }

    // `message` is a text, or a callable returning it that runs only while logging is on.
    template <class Message>
    void Log(Message&& message) const {
        Utility::ConditionalDebugLog(_debug, std::forward<Message>(message));
    }
    template <class Message>
    void Error(Message&& message) const {
        Utility::ConditionalDebugError(_debug, std::forward<Message>(message));
    }

private:
    // The key's non-empty value, or null.
    const std::string* Lookup(std::string_view key) const {
        // The copy gives find() and the messages below a std::string to work with.
        const std::string name(key);
        const auto found = _gameParams.find(name);
        if (found == _gameParams.end()) {
            Error([&name] { return "gameParams[" + name + "] was not found!"; });
            return nullptr;
        }
        Log([&name, &found] { return "Found gameParams[" + name + "]: '" + found->second + "'"; });
        // An empty value stops here and never reaches a parser, so the log says it is empty and
        // not that it could not be parsed.
        if (found->second.empty()) {
            Error([&name] { return "gameParams[" + name + "] is empty"; });
            return nullptr;
        }
        // Points into the table itself, so it is valid only while that entry exists and is
        // unchanged.
        return &found->second;
    }

    const MatchRules& _gameParams;
    const Utility::ConditionalDebug& _debug;
};

// Looks the key up directly instead of through Read, so a missing key and an unreadable text end
// in the same plain log line, not in an error.
void ReadDeckDifficulty(const MatchRules& gameParams, const GameParamsReader& reader,
                        MatchParameters& parameters) {
    const auto found =
        gameParams.find(std::string(RulesController::TOURNAMENT_DECK_DIFFICULTY_KEY));
    const std::optional<ShuffleDifficulty> level =
        found == gameParams.end() ? std::nullopt
                                  : MatchParameterParsers::ParseDeckDifficulty(found->second);
    if (!level) {
        reader.Log(
            "failed to parse/missing member for TOURNAMENT_DECK_DIFFICULTY_KEY found in "
            "gameParams");
        return;
    }
    parameters.tournamentDeckDifficultyLevel = *level;
    reader.Log([&level] {
        return "member for TOURNAMENT_DECK_DIFFICULTY_KEY parsed : " +
               std::string(ShuffleDifficultyName(*level));
    });
}

void ReadRoundScoreByPlace(const GameParamsReader& reader, const Utility::ConditionalDebug& debug,
                           MatchParameters& parameters) {
    const auto parsed =
        reader.Read(RulesController::SCORE_ROUNDS_RANK_BONUS, kPlaceBonusType,
                    [&](std::string_view text) -> std::optional<RoundScoreByPlaceTable> {
                        // Parsing works on a copy of the current table. Places the text does not
                        // mention keep their defaults, and a text that yields no row leaves the
                        // parameters alone. For example, "a:5>3" changes the first two places of
                        // the first hand and nothing else.
                        RoundScoreByPlaceTable table = parameters.roundScoreByPlace;
                        if (!MatchParameterParsers::ParseRoundScoreByPlace(text, table, debug))
                            return std::nullopt;
                        return table;
                    });
    if (!parsed)
        return;
    parameters.roundScoreByPlace = *parsed;
    // Logs the whole merged table, so values that came from the defaults appear as well. Hands and
    // places are counted from 1 in the text, while the indexes start at 0.
    for (std::size_t round = 0; round < parsed->size(); ++round) {
        for (std::size_t place = 0; place < (*parsed)[round].size(); ++place) {
            reader.Log([&parsed, round, place] {
                return "member for SCORE_ROUNDS_RANK_BONUS parsed : Round " +
                       std::to_string(round + 1) + " : rank" + std::to_string(place + 1) +
                       " bonus " + std::to_string((*parsed)[round][place]);
            });
        }
    }
}

// Picks the bots' difficulty bounds from the first source that can be read: the range, then the
// single dynamic level, then the fixed default. A range of "1-4" gives 1 and 4; with no range, a
// level of 6 gives 6 and 6.
void ReadDifficultyBounds(const GameParamsReader& reader, MatchParameters& parameters) {
    if (const auto range = reader.Read(RulesController::DIFFICULTY_OVERRIDE, kRangeType,
                                       MatchParameterParsers::ParseRange)) {
        parameters.min_difficulty = range->first;
        parameters.max_difficulty = range->second;
        reader.Log([&range] {
            return "[AI] Could parse range to " + std::to_string(range->first) + " to " +
                   std::to_string(range->second);
        });
        return;
    }
    reader.Log("[AI] Could not parse range");
    // The key is read again here although ReadGameParams has already read it, because
    // dynamicDifficultyLevel may hold a default. Only a level the tournament really sent may set
    // the bounds.
    if (const auto level = reader.Read(RulesController::SKILLZ_DYNAMIC_DIFFICULTY, kIntegerType,
                                       MatchParameterParsers::ParseInt)) {
        parameters.min_difficulty = parameters.max_difficulty = *level;
        reader.Log(
            [&level] { return "[AI] Using _dynamicDifficultyLevel " + std::to_string(*level); });
        return;
    }
    // Both bounds are written even when nothing was sent, so after this function they no longer
    // depend on the struct's initial zeros.
    parameters.min_difficulty = parameters.max_difficulty =
        RulesController::DEFAULT_DIFFICULTY_BOUND;
    reader.Log([] {
        return "[AI] Using default " + std::to_string(RulesController::DEFAULT_DIFFICULTY_BOUND);
    });
}

}  // namespace

MatchParameters RulesController::ReadGameParams(const MatchRules& gameParams,
                                                const Utility::ConditionalDebug& debug) {
    using Parsers = MatchParameterParsers;
    // The defaults must be in place before any key is read, since every failed read falls back on
    // them.
    MatchParameters parameters = MatchParameters::FromDefaults();
    const GameParamsReader reader(gameParams, debug);

    ReadDeckDifficulty(gameParams, reader, parameters);
    // Merges into the default bonus table, so it relies on roundScoreByPlace still holding the
    // defaults at this point.
    ReadRoundScoreByPlace(reader, debug, parameters);

    MatchParameters& p = parameters;
    reader.ReadInto(p.dynamicDifficultyLevel, SKILLZ_DYNAMIC_DIFFICULTY, kIntegerType,
                    Parsers::ParseInt);
    reader.ReadInto(p.initialTimeForMatch, INITIAL_MATCH_TIME_KEY, kFloatType, Parsers::ParseFloat);
    reader.ReadInto(p.rounds_Amount, DEFAULT_ROUNDS_NUMBER, kIntegerType, Parsers::ParseInt);
    reader.ReadInto(p.starPlayerMultiplier, STAR_PLAYER_MULTIPLIER, kIntegerType,
                    Parsers::ParseInt);
    reader.ReadInto(p.scoreHeartTaken, SCORE_HEART_TAKEN, kIntegerType, Parsers::ParseInt);
    reader.ReadInto(p.scoreQueenSpadesTaken, SCORE_QUEEN_SPADES_TAKEN, kIntegerType,
                    Parsers::ParseInt);
    reader.ReadInto(p.scoreOpponentHeartTaken, SCORE_GIVE_HEART, kIntegerType, Parsers::ParseInt);
    reader.ReadInto(p.scoreOpponentQueenSpadesTaken, SCORE_GIVE_QUEEN_SPADES, kIntegerType,
                    Parsers::ParseInt);
    reader.ReadInto(p.scoreShootingMoon, SCORE_SHOOT_TO_MOON, kIntegerType, Parsers::ParseInt);
    reader.ReadInto(p.scoreShootingSun, SCORE_SHOOT_SUN, kIntegerType, Parsers::ParseInt);
    reader.ReadInto(p.score_RemainingTime, SCORE_FINISH_TIME_KEY, kIntegerType, Parsers::ParseInt);
    reader.ReadInto(p.score_QuittingTime, SCORE_QUITTING_TIME_KEY, kIntegerType, Parsers::ParseInt);
    reader.ReadInto(p.min_card_rank, MIN_CARD_RANK, kRankType, Parsers::ParseRank);
    reader.ReadInto(p.players_Amount, PLAYER_AMOUNT, kIntegerType, Parsers::ParseInt);
    // Any other count seats three players; the deck and the bots' plans must count the
    // players who sit, or the deal would not fit the hands.
    if (p.players_Amount != 3 && p.players_Amount != 4) {
        // The check follows the read, so it covers a default count as well as one that was sent. A
        // count of 5, for instance, becomes 3, and this warning does not depend on the `debug`
        // switch.
        Utility::DebugWarning("RulesController", "player_amount " +
                                                     std::to_string(p.players_Amount) +
                                                     " is not 3 or 4: three players are seated");
        p.players_Amount = 3;
    }
    // There is no default behind this field, so a failed read leaves it at 0.
    reader.ReadInto(p.max_bot_error_rate, MAX_BOT_ERROR_RATE, kIntegerType, Parsers::ParseInt);

    ReadDifficultyBounds(reader, parameters);
    // The list is replaced as a whole or not at all: "hearts, foo" is refused and the default
    // removed suits remain.
    reader.ReadInto(p.removed_suits, REMOVED_SUITS, kSuitListType, Parsers::ParseSuitList);
    return parameters;
}

// Both arguments count from 0, so ScoreByPlace(0, 0) is the bonus for winning the first hand. A
// hand or place outside the table earns 0, so matches with more hands than rows need no special
// case. The tests for negative values must come before the casts, which would turn -1 into a huge
// index.
int RulesController::ScoreByPlace(int round, int place) const {
    const RoundScoreByPlaceTable& table = _parameters.roundScoreByPlace;
    if (round < 0 || round >= static_cast<int>(table.size()))
        return 0;
    const auto& row = table[static_cast<std::size_t>(round)];
    if (place < 0 || place >= static_cast<int>(row.size()))
        return 0;
    return row[static_cast<std::size_t>(place)];
}

float RulesController::FullWindowForStreakZone(int streakCount) const {
    // No streak yet: the window never closes.
    constexpr float kNoStreakWindow = 10000.0f;
    if (streakCount < 1)
        return kNoStreakWindow;
    const StreakWindows& windows = _parameters.streakWindows;
    // A streak of 1 uses the first window, and streaks longer than the table stay on the last one:
    // with 5 windows, a streak of 8 gives min(8, 5) - 1 = 4. The early return above keeps the
    // count at 1 or more, so subtracting 1 cannot wrap around.
    const std::size_t slot = std::min(static_cast<std::size_t>(streakCount), windows.size()) - 1;
    return windows[slot];
}

void RulesController::Awake() {
    const std::optional<MatchRules> gameParams = FetchGameParams();
    _parameters = gameParams ? ReadGameParams(*gameParams, DEBUG_RULESCONTROLLER)
                             : MatchParameters::FromDefaults();
    // Has to follow the assignment above, because the deck is built from the lowest rank, removed
    // suits and player count just settled. Running Awake again replaces the earlier configuration.
    _currentDeckConfiguration.emplace(_parameters.min_card_rank, _parameters.removed_suits,
                                      _parameters.players_Amount);
}

// Gives the rules of the running match, or nothing, which makes Awake use the plain defaults.
std::optional<MatchRules> RulesController::FetchGameParams() const {
    std::optional<MatchRules> gameParams;
    // The order matters: HasCurrent() is tested before Current() is called, and the rules are
    // requested only while a match is in progress.
    if (GlobalSettings::SKILLZ_SUPPORTED_ON_PLATFORM && TournamentService::HasCurrent() &&
        TournamentService::Current().IsMatchInProgress()) {
        Utility::ConditionalDebugLog(DEBUG_RULESCONTROLLER, "fetching skillz gameParams : ");
        gameParams = TournamentService::Current().GetMatchRules();
    }
    if (!gameParams)
        Utility::ConditionalDebugLog(DEBUG_RULESCONTROLLER,
                                     "outside skillz, using default gameParams");
    return gameParams;
}
