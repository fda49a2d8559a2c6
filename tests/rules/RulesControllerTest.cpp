/*
 * Checks how a rules controller gets its match values: from the defaults outside a match, and from
 * the tournament's text table inside one. A test arranges the fake service first, then creates a
 * controller in the scene, then compares its getters, its deck and the log lines it wrote. Two
 * tests skip the controller object and call the static ReadGameParams on a table directly. Log
 * lines are compared exactly or by order, so the wording and the sequence in which keys are read
 * are part of what is held fixed. Settings and defaults are shared by the whole process and are
 * restored after each test.
 */
#include "rules/RulesController.h"

#include <gtest/gtest.h>

#include "support/SceneTest.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "MatchRulesTestService.h"
#include "cards/Card.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "rules/RulesDefaults.h"
#include "sdk/TournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

// ControllerLines selects by this prefix and leaves it in the text, so Info and Error have to put
// it in front of the expected text as well.
constexpr std::string_view kPrefix = "VANTOR :: RulesController :: ";

struct Line {
    LogLevel level;
    std::string text;
    // Lets whole vectors of lines be compared with EXPECT_EQ; the stream operator below makes a
    // mismatch readable in the test output.
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << platform::Log::LevelName(line.level) << " '" << line.text << "'";
}

Line Info(std::string_view text) {
    return {LogLevel::Info, std::string(kPrefix) + std::string(text)};
}

Line Error(std::string_view text) {
    return {LogLevel::Error, std::string(kPrefix) + std::string(text)};
}

// The rules controller's lines, without the deck configuration's.
std::vector<Line> ControllerLines(const LogCapture& capture) {
    std::vector<Line> lines;
    for (const platform::LogLine& line : capture.Lines()) {
        if (line.text.starts_with(kPrefix))
            lines.push_back({line.level, line.text});
    }
    return lines;
}

std::vector<Line> ErrorLines(const LogCapture& capture) {
    std::vector<Line> errors = ControllerLines(capture);
    // Erasing keeps the remaining lines in the order they were written, so the result can be
    // compared with an ordered list.
    std::erase_if(errors, [](const Line& line) { return line.level != LogLevel::Error; });
    return errors;
}

// Every key, each with a readable value that differs from its default.
MatchRules FullTable() {
    // The bonuses run from 10 to 120 in steps of 10, so the reading test can compute each one as
    // ((round - 1) * 4 + rank) * 10: round 2, rank 3 gives 70. Changing a bonus here breaks that
    // formula.
    return {
        {"deck_difficulty", "hard"},
        {"rounds_rank_bonus_score", "r1:10>20>30>40, r2:50>60>70>80, r3:90>100>110>120"},
        {"skillz_difficulty", "7"},
        {"match_length", "120.5"},
        {"default_round_number", "2"},
        {"star_play_multiplier", "3"},
        {"heart_taken_score", "-30"},
        {"queen_spades_taken_score", "-600"},
        {"give_heart_score", "150"},
        {"give_queen_spades_score", "1400"},
        {"shoot_moon_score", "16000"},
        {"shoot_sun_score", "26000"},
        {"remaining_time_score", "120"},
        {"quitting_time_score", "30"},
        {"min_card_rank", "eight"},
        {"player_amount", "3"},
        {"max_bot_error_rate", "40"},
        {"difficulty_override", "2-6"},
        {"removed_suits", "diamonds"},
        {"location_override", "3"},
    };
}

// Every key, each with its default written as text.
MatchRules DefaultsAsText() {
    // Each value has to parse without an error and give exactly the default, because the
    // malformed-value test swaps in one bad value and expects no other error and no other change.
    // The lone comma reads as a list of no suits, and the rank "Two" reads as 0.
    return {
        {"deck_difficulty", "all"},
        {"rounds_rank_bonus_score",
         "round1:1000>500>250>0, round2:2000>1000>500>0, round3:7000>4500>1750>0"},
        {"skillz_difficulty", "5"},
        {"match_length", "300"},
        {"default_round_number", "3"},
        {"star_play_multiplier", "2"},
        {"heart_taken_score", "-25"},
        {"queen_spades_taken_score", "-500"},
        {"give_heart_score", "100"},
        {"give_queen_spades_score", "1300"},
        {"shoot_moon_score", "15000"},
        {"shoot_sun_score", "25000"},
        {"remaining_time_score", "111"},
        {"quitting_time_score", "22"},
        {"min_card_rank", "Two"},
        {"player_amount", "4"},
        {"max_bot_error_rate", "0"},
        {"difficulty_override", "0-0"},
        {"removed_suits", ","},
    };
}

class RulesControllerTest : public testsupport::SceneTest {
protected:
    // The controller's info and error lines are written only with this switch on, and most tests
    // here compare them.
    void SetUp() override { GlobalSettings::ALLOW_DEBUG_LOGS = true; }
    // Both calls undo process-wide state; without them a switch or an overridden default would
    // leak into the next test.
    void TearDown() override {
        GlobalSettings::RestoreShippingValues();
        RulesDefaults::RestoreShippingValues();
    }

    // A controller created while the service runs a match with `rules`.
    RulesController& CreateInMatch(std::optional<MatchRules> rules) {
        // The service must be set up before Create, because the controller has already read its
        // values when Create returns. An empty table still counts as rules and is read key by key,
        // whereas no table at all leads to the defaults for play outside a tournament.
        service.inProgress = true;
        service.rules = std::move(rules);
        return Create();
    }

    RulesController& Create() {
        // Each call makes a new object in the same scene, so a test can hold several controllers
        // and compare them.
        return scene.CreateGameObject("Match").AddComponent<RulesController>();
    }

    MatchRulesTestService service;
    // Declared after the service it refers to, so it is built later and destroyed earlier than
    // that service.
    TournamentServiceScope serviceScope{service};
    LogCapture capture;
};

void ExpectEveryDefault(const RulesController& rules) {
    EXPECT_EQ(rules.dynamicDifficultyLevel(), 5);
    EXPECT_EQ(rules.tournamentDeckDifficultyLevel(), ShuffleDifficulty::All);
    EXPECT_EQ(rules.initialTimeForMatch(), 300.0f);
    EXPECT_EQ(rules.ScoreHeartTaken(), -25);
    EXPECT_EQ(rules.ScoreQueenSpadesTaken(), -500);
    EXPECT_EQ(rules.ScoreShootingMoon(), 15000);
    EXPECT_EQ(rules.ScoreShootingSun(), 25000);
    EXPECT_EQ(rules.ScoreOpponentHeartTaken(), 100);
    EXPECT_EQ(rules.ScoreOpponentQueenSpadesTaken(), 1300);
    // Rows are hands and columns are places, both counted from zero.
    EXPECT_EQ(rules.roundScoreByPlace(),
              (RoundScoreByPlaceTable{
                  {{1000, 500, 250, 0}, {2000, 1000, 500, 0}, {7000, 4500, 1750, 0}}}));
    EXPECT_EQ(rules.players_Amount(), 4);
    EXPECT_EQ(rules.starPlayerMultiplier(), 2);
    EXPECT_EQ(rules.rounds_Amount(), 3);
    EXPECT_EQ(rules.score_RemainingTime(), 111);
    EXPECT_EQ(rules.score_QuittingTime(), 22);
    // A range of 0 to 0 is the default outside a match. Inside a match, a range that cannot be
    // read becomes the dynamic difficulty or 10 instead, so this helper does not fit an empty
    // tournament table.
    EXPECT_EQ(rules.min_difficulty(), 0);
    EXPECT_EQ(rules.max_difficulty(), 0);
    EXPECT_EQ(rules.max_bot_error_rate(), 0);
    EXPECT_EQ(rules.min_card_rank(), 0);
    EXPECT_TRUE(rules.removed_suits().empty());
    EXPECT_EQ(rules.streakWindows(), (StreakWindows{8.0f, 6.0f, 4.0f}));
    const DeckConfiguration& deck = rules.CurrentDeckConfiguration();
    // Thirteen ranks in four suits; 52 divides evenly among four players, so no card is taken
    // away.
    EXPECT_EQ(deck.CardCount(), 52);
    EXPECT_TRUE(deck.StartingCard().IsCard(Rank::Two, Suit::Clubs));
    // Thirteen hearts at one point each and the queen of spades at 13.
    EXPECT_EQ(deck.PointsRequiredForShootTheMoon(), 26);
}

TEST_F(RulesControllerTest, OutsideATournamentMatchEveryValueIsTheDefault) {
    struct Case {
        const char* name;
        std::function<void(MatchRulesTestService&)> arrange;
        std::vector<Line> lines;
    };
    const Line outside = Info("outside skillz, using default gameParams");
    // Three ways to have no parameters. Only the last gets as far as the fetch, so it alone writes
    // the fetching line before the fallback line.
    const Case cases[] = {
        {"no service", [](auto&) { TournamentService::SetCurrent(nullptr); }, {outside}},
        {"no match in progress", [](auto& s) { s.rules = FullTable(); }, {outside}},
        {"match without parameters",
         [](auto& s) { s.inProgress = true; },
         {Info("fetching skillz gameParams : "), outside}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh service that is registered again, since the first case
        // unregisters it. The arranging step has to come after both lines or they would undo it.
        service = MatchRulesTestService{};
        TournamentService::SetCurrent(&service);
        c.arrange(service);
        // The capture keeps the lines of earlier cases, and the comparison below is for the exact
        // list.
        capture.Clear();
        ExpectEveryDefault(Create());
        EXPECT_EQ(ControllerLines(capture), c.lines);
    }
}

TEST_F(RulesControllerTest, ReadsEveryKeyOfTheTournamentInOrder) {
    // Kept as a local because the expected log lines below quote its raw text.
    const MatchRules table = FullTable();
    const RulesController& rules = CreateInMatch(table);

    EXPECT_EQ(rules.tournamentDeckDifficultyLevel(), ShuffleDifficulty::Hard);
    EXPECT_EQ(rules.roundScoreByPlace(),
              (RoundScoreByPlaceTable{{{10, 20, 30, 40}, {50, 60, 70, 80}, {90, 100, 110, 120}}}));
    EXPECT_EQ(rules.dynamicDifficultyLevel(), 7);
    // 120.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(rules.initialTimeForMatch(), 120.5f);
    EXPECT_EQ(rules.rounds_Amount(), 2);
    EXPECT_EQ(rules.starPlayerMultiplier(), 3);
    EXPECT_EQ(rules.ScoreHeartTaken(), -30);
    EXPECT_EQ(rules.ScoreQueenSpadesTaken(), -600);
    EXPECT_EQ(rules.ScoreOpponentHeartTaken(), 150);
    EXPECT_EQ(rules.ScoreOpponentQueenSpadesTaken(), 1400);
    EXPECT_EQ(rules.ScoreShootingMoon(), 16000);
    EXPECT_EQ(rules.ScoreShootingSun(), 26000);
    EXPECT_EQ(rules.score_RemainingTime(), 120);
    EXPECT_EQ(rules.score_QuittingTime(), 30);
    // Ranks count from Two as 0, which makes "eight" 6; the lower-case name is accepted.
    EXPECT_EQ(rules.min_card_rank(), 6);
    EXPECT_EQ(rules.players_Amount(), 3);
    EXPECT_EQ(rules.max_bot_error_rate(), 40);
    EXPECT_EQ(rules.min_difficulty(), 2);
    EXPECT_EQ(rules.max_difficulty(), 6);
    EXPECT_EQ(rules.removed_suits(), std::vector<Suit>{Suit::Diamonds});
    // Eight and up of three suits, dealt evenly to three players.
    EXPECT_EQ(rules.CurrentDeckConfiguration().CardCount(), 21);
    // The opening card is the Two of Clubs in a full deck and moves up to the lowest club left
    // when low ranks are dropped.
    EXPECT_TRUE(rules.CurrentDeckConfiguration().StartingCard().IsCard(Rank::Eight, Suit::Clubs));

    // The whole list is compared, so an extra line fails the test just as a missing one does. That
    // also means location_override, though present in the table, must not produce a controller
    // line.
    std::vector<Line> expected = {
        Info("fetching skillz gameParams : "),
        Info("member for TOURNAMENT_DECK_DIFFICULTY_KEY parsed : Hard"),
        Info("Found gameParams[rounds_rank_bonus_score]: '" + table.at("rounds_rank_bonus_score") +
             "'"),
    };
    // The bonus key logs its raw text first and then one line for each hand and place, hand by
    // hand.
    for (int round = 1; round <= 3; ++round) {
        for (int rank = 1; rank <= 4; ++rank) {
            expected.push_back(Info("member for SCORE_ROUNDS_RANK_BONUS parsed : Round " +
                                    std::to_string(round) + " : rank" + std::to_string(rank) +
                                    " bonus " + std::to_string(((round - 1) * 4 + rank) * 10)));
        }
    }
    // These keys are listed in the order the controller reads them; moving a read in the
    // controller means moving its key here.
    for (const char* key :
         {"skillz_difficulty", "match_length", "default_round_number", "star_play_multiplier",
          "heart_taken_score", "queen_spades_taken_score", "give_heart_score",
          "give_queen_spades_score", "shoot_moon_score", "shoot_sun_score", "remaining_time_score",
          "quitting_time_score", "min_card_rank", "player_amount", "max_bot_error_rate",
          "difficulty_override"}) {
        expected.push_back(
            Info("Found gameParams[" + std::string(key) + "]: '" + table.at(key) + "'"));
    }
    // The range result is logged right after its key and before the removed suits are read.
    expected.push_back(Info("[AI] Could parse range to 2 to 6"));
    expected.push_back(Info("Found gameParams[removed_suits]: 'diamonds'"));
    EXPECT_EQ(ControllerLines(capture), expected);
}

TEST_F(RulesControllerTest, EmptyTableReportsEveryMissingKeyAndKeepsTheDefaults) {
    const RulesController& rules = CreateInMatch(MatchRules{});

    // A missing deck difficulty is reported as information, unlike the other missing keys, which
    // are errors.
    std::vector<Line> expected = {
        Info("fetching skillz gameParams : "),
        Info("failed to parse/missing member for TOURNAMENT_DECK_DIFFICULTY_KEY found in "
             "gameParams"),
    };
    for (const char* key :
         {"rounds_rank_bonus_score", "skillz_difficulty", "match_length", "default_round_number",
          "star_play_multiplier", "heart_taken_score", "queen_spades_taken_score",
          "give_heart_score", "give_queen_spades_score", "shoot_moon_score", "shoot_sun_score",
          "remaining_time_score", "quitting_time_score", "min_card_rank", "player_amount",
          "max_bot_error_rate", "difficulty_override"}) {
        expected.push_back(Error("gameParams[" + std::string(key) + "] was not found!"));
    }
    expected.push_back(Info("[AI] Could not parse range"));
    // The same key is reported missing a second time: when the range fails, the controller goes
    // back to skillz_difficulty for a replacement and looks it up again.
    expected.push_back(Error("gameParams[skillz_difficulty] was not found!"));
    expected.push_back(Info("[AI] Using default 10"));
    expected.push_back(Error("gameParams[removed_suits] was not found!"));
    EXPECT_EQ(ControllerLines(capture), expected);

    // With neither a range nor a dynamic difficulty both ends become 10, while the level itself
    // keeps its default of 5. The 10 is therefore not taken from the level.
    EXPECT_EQ(rules.min_difficulty(), 10);
    EXPECT_EQ(rules.max_difficulty(), 10);
    EXPECT_EQ(rules.dynamicDifficultyLevel(), 5);
    EXPECT_EQ(rules.CurrentDeckConfiguration().CardCount(), 52);
}

TEST_F(RulesControllerTest, LinesNeedDebugLogsSwitchedOn) {
    GlobalSettings::ALLOW_DEBUG_LOGS = false;
    // "soon" is no number and the other keys are missing, so with the switch on this table would
    // give errors; with it off even those stay unwritten.
    CreateInMatch(MatchRules{{"match_length", "soon"}});
    EXPECT_TRUE(ControllerLines(capture).empty());
}

// One table with only the keys that matter to the case. The keys left out log errors of their own,
// which is why the expected lines are looked for among the others instead of being compared as a
// full list.
struct EdgeCase {
    const char* name;
    MatchRules table;
    std::function<void(const RulesController&)> check;
    // Lines the controller must have written among its others, in this order.
    std::vector<Line> lines;
};

TEST_F(RulesControllerTest, TournamentEdgeCases) {
    const EdgeCase cases[] = {
        {"difficulty override of one number falls back to the dynamic difficulty",
         {{"difficulty_override", "3"}, {"skillz_difficulty", "7"}},
         [](const RulesController& r) {
             // "3" has no second end, so it is not a range, and both ends take the 7 from
             // skillz_difficulty.
             EXPECT_EQ(r.min_difficulty(), 7);
             EXPECT_EQ(r.max_difficulty(), 7);
         },
         {Error("Could not parse gameParams[difficulty_override] into type Range"),
          Info("[AI] Could not parse range"), Info("Found gameParams[skillz_difficulty]: '7'"),
          Info("[AI] Using _dynamicDifficultyLevel 7")}},
        {"difficulty override of one number without a dynamic difficulty gives 10",
         {{"difficulty_override", "3"}},
         [](const RulesController& r) {
             // The level is 5 by default, but a default does not count as a given difficulty, so
             // the range goes to 10.
             EXPECT_EQ(r.min_difficulty(), 10);
             EXPECT_EQ(r.max_difficulty(), 10);
             EXPECT_EQ(r.dynamicDifficultyLevel(), 5);
         },
         {Info("[AI] Could not parse range"), Error("gameParams[skillz_difficulty] was not found!"),
          Info("[AI] Using default 10")}},
        {"unreadable dynamic difficulty gives 10 although the level keeps its default",
         {{"difficulty_override", "3"}, {"skillz_difficulty", "hard"}},
         [](const RulesController& r) {
             // For the range, a value that cannot be read counts the same as a missing one.
             EXPECT_EQ(r.min_difficulty(), 10);
             EXPECT_EQ(r.dynamicDifficultyLevel(), 5);
         },
         {Error("Could not parse gameParams[skillz_difficulty] into type Int32"),
          Info("[AI] Using default 10")}},
        {"one-piece bonus list changes only the first two places of the first hand",
         {{"rounds_rank_bonus_score", "first:100>50"}},
         [](const RulesController& r) {
             // The name before the colon holds no number here, so the position of the piece
             // selects the hand. Places the piece does not mention keep 250 and 0, and the log
             // still lists them.
             EXPECT_EQ(r.roundScoreByPlace(),
                       (RoundScoreByPlaceTable{
                           {{100, 50, 250, 0}, {2000, 1000, 500, 0}, {7000, 4500, 1750, 0}}}));
         },
         {Info("member for SCORE_ROUNDS_RANK_BONUS parsed : Round 1 : rank1 bonus 100"),
          Info("member for SCORE_ROUNDS_RANK_BONUS parsed : Round 1 : rank2 bonus 50"),
          Info("member for SCORE_ROUNDS_RANK_BONUS parsed : Round 1 : rank3 bonus 250")}},
        {"removed suits in any case separated by a comma and a space",
         {{"removed_suits", "hearts, Spades"}},
         [](const RulesController& r) {
             EXPECT_EQ(r.removed_suits(), (std::vector<Suit>{Suit::Hearts, Suit::Spades}));
             // Two diamonds are taken away to even four hands.
             EXPECT_EQ(r.CurrentDeckConfiguration().CardCount(), 24);
             // Hearts and the queen of spades are both gone, so no card in the deck carries
             // points.
             EXPECT_EQ(r.CurrentDeckConfiguration().PointsRequiredForShootTheMoon(), 0);
         },
         {Info("Found gameParams[removed_suits]: 'hearts, Spades'")}},
        {"removed suits with one name that is no suit remove none",
         {{"removed_suits", "Hearts, Swords"}},
         [](const RulesController& r) {
             // One bad name discards the whole list: Hearts stays in the deck too, which keeps all
             // 52 cards.
             EXPECT_TRUE(r.removed_suits().empty());
             EXPECT_EQ(r.CurrentDeckConfiguration().CardCount(), 52);
         },
         {Error("Could not parse gameParams[removed_suits] into type Suit[]")}},
        {"deck difficulty with a capital letter is rejected",
         {{"deck_difficulty", "Easy"}},
         [](const RulesController& r) {
             // Deck difficulty is matched by exact case, whereas rank and suit names are accepted
             // in either case.
             EXPECT_EQ(r.tournamentDeckDifficultyLevel(), ShuffleDifficulty::All);
         },
         {Info("failed to parse/missing member for TOURNAMENT_DECK_DIFFICULTY_KEY found in "
               "gameParams")}},
        {"deck difficulty is trimmed",
         {{"deck_difficulty", " easy "}},
         [](const RulesController& r) {
             // The spaces are dropped before matching, and the log prints the parsed name instead
             // of the raw text.
             EXPECT_EQ(r.tournamentDeckDifficultyLevel(), ShuffleDifficulty::Easy);
         },
         {Info("member for TOURNAMENT_DECK_DIFFICULTY_KEY parsed : Easy")}},
        {"minimum rank by number with a removed suit and four players",
         {{"min_card_rank", "6"}, {"removed_suits", "Diamonds"}},
         [](const RulesController& r) {
             // Rank 6 is the Eight, so seven ranks in three suits make 21 cards; one is taken away
             // to give four hands of five.
             EXPECT_EQ(r.CurrentDeckConfiguration().CardCount(), 20);
             // Seven hearts and 13 for the queen of spades make 20, so the card taken away must
             // not be one that scores.
             EXPECT_EQ(r.CurrentDeckConfiguration().PointsRequiredForShootTheMoon(), 20);
         },
         {Info("Found gameParams[min_card_rank]: '6'")}},
        {"three players get an even deck",
         {{"player_amount", " 3 "}},
         [](const RulesController& r) {
             EXPECT_EQ(r.players_Amount(), 3);
             // One card is taken away from 52, leaving three hands of 17.
             EXPECT_EQ(r.CurrentDeckConfiguration().CardCount(), 51);
         },
         {Info("Found gameParams[player_amount]: ' 3 '")}},
        {"two players seat three, and the deck and its hands count three",
         {{"player_amount", "2"}},
         [](const RulesController& r) {
             // A count that cannot be seated becomes three. The next case shows the same for five,
             // so this is not a clamp to the nearest allowed number.
             EXPECT_EQ(r.players_Amount(), 3);
             // 52 cards would split evenly between two players; 51 shows that the deck is built
             // for the seated three and not for the number in the table.
             EXPECT_EQ(r.CurrentDeckConfiguration().CardCount(), 51);
         },
         {Info("Found gameParams[player_amount]: '2'")}},
        {"five players seat three",
         {{"player_amount", "5"}},
         [](const RulesController& r) { EXPECT_EQ(r.players_Amount(), 3); },
         {Info("Found gameParams[player_amount]: '5'")}},
        {"empty value keeps the default",
         {{"default_round_number", ""}},
         [](const RulesController& r) { EXPECT_EQ(r.rounds_Amount(), 3); },
         {Info("Found gameParams[default_round_number]: ''"),
          Error("gameParams[default_round_number] is empty")}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        capture.Clear();
        const RulesController& rules = CreateInMatch(c.table);
        c.check(rules);
        const std::vector<Line> written = ControllerLines(capture);
        auto from = written.begin();
        for (const Line& line : c.lines) {
            // Each search begins where the last match was found, so order counts. In the first
            // case the skillz_difficulty line has to appear after the failed range, which only the
            // second lookup of that key satisfies. Once a line is missing, the iterator stays at
            // the end and the later lines of the case are reported as well.
            from = std::find(from, written.end(), line);
            EXPECT_NE(from, written.end()) << "missing, or out of order: " << line;
        }
    }
}

TEST_F(RulesControllerTest, UnseatablePlayerCountIsNamedInAWarning) {
    // The warning is not tied to the debug switch, so a table with an unusable player count is
    // noticed even with the other lines turned off.
    GlobalSettings::ALLOW_DEBUG_LOGS = false;
    CreateInMatch(MatchRules{{"player_amount", "2"}});
    EXPECT_TRUE(capture.Contains(
        LogLevel::Warning,
        "RulesController :: player_amount 2 is not 3 or 4: three players are seated"));
}

TEST_F(RulesControllerTest, MalformedValuesKeepTheDefaultsAndSayWhy) {
    struct Case {
        const char* key;
        std::string value;
        std::vector<Line> errors;
    };
    // The type is the name as the log prints it, such as Single for a float or Int32 for an
    // integer.
    const auto unparsable = [](const char* key, const char* type) {
        return Error("Could not parse gameParams[" + std::string(key) + "] into type " + type);
    };
    // A number must fill the whole text: "4 players", "-25.0" for an integer and a trailing zero
    // byte are all refused, as are values out of range and NaN. Rank numbers run from 0 to 12, so
    // 13 and -1 fail. The zero byte needs the explicit length 2, or the string would end at "4".
    // Deck difficulty lists no errors because its rejection is logged as information.
    const Case cases[] = {
        {"match_length", "", {Error("gameParams[match_length] is empty")}},
        {"match_length", "five minutes", {unparsable("match_length", "Single")}},
        {"match_length", "300,5", {unparsable("match_length", "Single")}},
        {"match_length", "1e999", {unparsable("match_length", "Single")}},
        {"match_length", "NaN", {unparsable("match_length", "Single")}},
        {"heart_taken_score", "99999999999999999999", {unparsable("heart_taken_score", "Int32")}},
        {"heart_taken_score", "-25.0", {unparsable("heart_taken_score", "Int32")}},
        {"player_amount", "4 players", {unparsable("player_amount", "Int32")}},
        {"player_amount", "\xD9\xA4", {unparsable("player_amount", "Int32")}},  // Arabic four
        {"player_amount", std::string("4\0", 2), {unparsable("player_amount", "Int32")}},
        {"skillz_difficulty", "\xF0\x9F\x92\xA5", {unparsable("skillz_difficulty", "Int32")}},
        {"min_card_rank", "Joker", {unparsable("min_card_rank", "Rank")}},
        {"min_card_rank", "13", {unparsable("min_card_rank", "Rank")}},
        {"min_card_rank", "-1", {unparsable("min_card_rank", "Rank")}},
        {"removed_suits", "Hearts, \xE2\x99\xA5", {unparsable("removed_suits", "Suit[]")}},
        {"rounds_rank_bonus_score",
         "round1:1>2>3>4>5",
         {unparsable("rounds_rank_bonus_score", "Int32[][]")}},
        {"rounds_rank_bonus_score",
         "round1:1:2",
         {unparsable("rounds_rank_bonus_score", "Int32[][]")}},
        {"rounds_rank_bonus_score",
         "round1:1>2>\xF0\x9F\x83\x8F",
         {Error("Round bonus piece 'round1:1>2>\xF0\x9F\x83\x8F' holds a value that is not an "
                "integer; hand 1 keeps its bonuses"),
          unparsable("rounds_rank_bonus_score", "Int32[][]")}},
        {"deck_difficulty",
         "\xE2\x80\x8B"
         "all",
         {}},  // zero-width space: not trimmed away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.value + "'");
        // Starting from readable defaults leaves one bad key per case. The "0-0" range still
        // parses, so a bad skillz_difficulty is not looked up again and gives a single error.
        MatchRules table = DefaultsAsText();
        table[c.key] = c.value;
        capture.Clear();
        const Utility::ConditionalDebug debug{true, "RulesController"};
        // The full set of parameters is compared, which also catches a value that was half
        // applied: with "round1:1>2>" and a bad third bonus, the 1 and 2 must not remain in the
        // table.
        EXPECT_EQ(RulesController::ReadGameParams(table, debug), MatchParameters::FromDefaults());
        EXPECT_EQ(ErrorLines(capture), c.errors);
    }
}

TEST_F(RulesControllerTest, MalformedDifficultyRangesFallBackToTheDynamicDifficulty) {
    // Covers no text, too many parts, a single number, a dash with nothing around it, letters, an
    // end too large for an int and text without a plain dash.
    for (const char* range : {"", "1-2-3", "3", "-", "a-b", "1-99999999999", "\xE2\x80\x93"}) {
        SCOPED_TRACE(range);
        MatchRules table = DefaultsAsText();
        table["difficulty_override"] = range;
        const Utility::ConditionalDebug debug{true, "RulesController"};
        const MatchParameters parameters = RulesController::ReadGameParams(table, debug);
        // The 5 comes from the "5" given for skillz_difficulty; the default range would have been
        // 0 and the last resort 10.
        EXPECT_EQ(parameters.min_difficulty, 5);
        EXPECT_EQ(parameters.max_difficulty, 5);
    }
}

TEST_F(RulesControllerTest, ParsedBonusesDoNotBecomeTheNextMatchsDefaults) {
    const RulesController& first = CreateInMatch(MatchRules{{"rounds_rank_bonus_score", "r:1>2"}});
    // An assertion that stops the test, because the checks below prove nothing unless the first
    // table was really changed.
    ASSERT_EQ(first.ScoreByPlace(0, 0), 1);

    const RulesController& second = CreateInMatch(MatchRules{});
    EXPECT_EQ(second.ScoreByPlace(0, 0), 1000);
    EXPECT_EQ(second.ScoreByPlace(0, 1), 500);
    // Parsing has to write into a controller's own copy of the table. Writing into the shared
    // defaults would turn this 1000 into 1 for each later match.
    EXPECT_EQ(RulesDefaults::defaultRoundScoreByPlace()[0][0], 1000);
    EXPECT_EQ(first.ScoreByPlace(0, 1), 2) << "each keeps its own table";
}

TEST_F(RulesControllerTest, DeveloperOverridesReachOnlyLaterControllersOfNonShippingBuilds) {
    // Run twice below: first while non-shipping settings are off, when it must have no effect, and
    // then with them on.
    const auto overrideDefaults = [] {
        RulesDefaults::OverrideDefaultPlayerAmount(3);
        RulesDefaults::OverrideDefaultTimeForMatch(60.0f);
        RulesDefaults::OverrideStreakTimingForWindow(0, 2.5f);
        RulesDefaults::OverrideDefaultMinCardRank(6);
        RulesDefaults::OverrideDefaultRemovedSuits({Suit::Diamonds});
    };
    overrideDefaults();
    ExpectEveryDefault(Create());

    GlobalSettings::ALLOW_NON_SHIPPING = true;
    // Created between the switch and the overrides, to show that a controller keeps the values it
    // was created with when the defaults change later.
    const RulesController& before = Create();
    overrideDefaults();
    const RulesController& after = Create();
    ExpectEveryDefault(before);
    EXPECT_EQ(after.players_Amount(), 3);
    EXPECT_EQ(after.initialTimeForMatch(), 60.0f);
    // Window 0 is the one for a streak of 1, so the overridden index is one less than the streak.
    EXPECT_EQ(after.FullWindowForStreakZone(1), 2.5f);
    EXPECT_EQ(after.min_card_rank(), 6);
    EXPECT_EQ(after.removed_suits(), std::vector<Suit>{Suit::Diamonds});
    // Eight and up of three suits, evened for three players.
    EXPECT_EQ(after.CurrentDeckConfiguration().CardCount(), 21);

    // The tournament's values still win over overridden defaults.
    const RulesController& inMatch = CreateInMatch(MatchRules{{"player_amount", "4"}});
    EXPECT_EQ(inMatch.players_Amount(), 4);
    // Only player_amount is in the table, so the match length still comes from the overridden
    // default.
    EXPECT_EQ(inMatch.initialTimeForMatch(), 60.0f);
}

TEST_F(RulesControllerTest, ScoreByPlaceIsZeroOutsideTheTable) {
    const RulesController& rules = Create();
    struct Case {
        int round;
        int place;
        int expected;
    };
    // Both indexes count from zero. The 0 at {2, 3} is a real entry, last place in the third hand,
    // while {3, 0} and {0, 4} are the first steps past the table's edges.
    const Case cases[] = {
        {0, 0, 1000}, {1, 1, 1000}, {2, 2, 1750}, {2, 3, 0},   {3, 0, 0},
        {0, 4, 0},    {-1, 0, 0},   {0, -1, 0},   {99, 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.round << "," << c.place);
        EXPECT_EQ(rules.ScoreByPlace(c.round, c.place), c.expected);
        // The call operator is a second way to the same lookup and must keep the same bounds.
        EXPECT_EQ(rules(c.round, c.place), c.expected);
    }
}

TEST_F(RulesControllerTest, StreakWindowByStreakLength) {
    const RulesController& rules = Create();
    // Streaks of 1, 2 and 3 use the three windows in turn, and longer ones stay on the last. Zero
    // and below get 10000 instead of an index into the windows.
    const std::pair<int, float> cases[] = {{-3, 10000.0f}, {0, 10000.0f}, {1, 8.0f},   {2, 6.0f},
                                           {3, 4.0f},      {4, 4.0f},     {1000, 4.0f}};
    for (const auto& [streak, window] : cases) {
        SCOPED_TRACE(streak);
        EXPECT_EQ(rules.FullWindowForStreakZone(streak), window);
    }
}

TEST_F(RulesControllerTest, UnplayableDeckFailsTheControllerCreation) {
    // One ace of diamonds left, taken away to even three hands: no card opens the hand.
    const MatchRules table = {{"removed_suits", "Clubs, Spades, Hearts"},
                              {"min_card_rank", "Ace"},
                              {"player_amount", "3"}};
    // The exception has to pass through the component's creation to the caller, so a match cannot
    // start with a controller that has no opening card.
    EXPECT_THROW(CreateInMatch(table), std::out_of_range);
}

}  // namespace
