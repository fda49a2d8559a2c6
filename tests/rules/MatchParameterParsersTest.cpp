/*
 * Feeds tables of text to the match parameter parsers and compares what comes back. The
 * single-value parsers return an optional, where nullopt means the text was refused as a whole.
 * ParseRoundScoreByPlace instead writes into a table the caller passes in and returns whether it
 * took anything, so a bad piece can leave its own row alone while the others still apply.
 * SCOPED_TRACE names the failing text in each loop.
 */
#include "rules/MatchParameterParsers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "services/GlobalSettings.h"

using platform::LogCapture;
using platform::LogLevel;
using P = MatchParameterParsers;

namespace {

template <class T>
struct ParseCase {
    const char* text;
    std::optional<T> expected;
};

TEST(MatchParameterParsers, IntegersReadLikeANonFailingTryParse) {
    // Blanks around the number, one sign and leading zeros are accepted, and "007" stays decimal.
    // One past the largest int is refused, not wrapped. The smallest int is written as -2147483647
    // - 1 because 2147483648 does not fit an int before the minus is applied.
    const ParseCase<int> cases[] = {
        {"42", 42},
        {"-25", -25},
        {"+7", 7},
        {"  15000\t", 15000},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"\xEF\xBC\x95", std::nullopt},  // full-width digit five
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(P::ParseInt(c.text), c.expected);
    }
}

TEST(MatchParameterParsers, FloatsReadWithADotWhateverTheLocale) {
    // Exponents are fine here, although ParseInt refuses them. "1e400" is beyond a float and gives
    // nullopt instead of infinity, in line with the refusal of "inf" and "NaN".
    const ParseCase<float> cases[] = {
        {"300", 300.0f},
        {" 90.5 ", 90.5f},
        {"-1.25", -1.25f},
        {"+2", 2.0f},
        {".5", 0.5f},
        {"1e2", 100.0f},
        {"90,5", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"NaN", std::nullopt},
        {"1.5s", std::nullopt},
        {"", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(P::ParseFloat(c.text), c.expected);
    }
}

TEST(MatchParameterParsers, RanksByNameInAnyCaseOrByValue) {
    // A number is the rank's index, not the figure on the card: Two is 0 and Ace is 12, so "6"
    // means Eight. Anything outside 0 to 12 is refused.
    const ParseCase<int> cases[] = {
        {"Eight", 6},
        {"eight", 6},
        {"ACE", 12},
        {" Two ", 0},
        {"6", 6},
        {"12", 12},
        {"0", 0},
        {"13", std::nullopt},
        {"-1", std::nullopt},
        {"Eights", std::nullopt},
        {"", std::nullopt},
        {"Joker", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(P::ParseRank(c.text), c.expected);
    }
}

TEST(MatchParameterParsers, RangeNeedsExactlyTwoIntegers) {
    using Range = std::pair<int, int>;
    // The text is split at '-' and must leave two pieces, so "1-" with its single piece is
    // refused. The bounds are not put in order: "4-1" gives {4, 1}.
    const ParseCase<Range> cases[] = {
        {"1-4", Range{1, 4}},
        {" 2 - 7 ", Range{2, 7}},
        {"4-1", Range{4, 1}},
        {"-1-4", Range{1, 4}},  // empty pieces are dropped: no negative bounds
        {"1--4", Range{1, 4}},
        {"3", std::nullopt},
        {"1-2-3", std::nullopt},
        {"a-b", std::nullopt},
        {"1-", std::nullopt},
        {"-", std::nullopt},
        {"1-99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(P::ParseRange(c.text), c.expected);
    }
}

TEST(MatchParameterParsers, SuitListNeedsEveryPieceToNameASuit) {
    using Suits = std::vector<Suit>;
    // Empty pieces are dropped, so "," is a valid empty list. A piece of blanks is not empty and
    // names no suit, so " " is refused, and one unknown name refuses the whole list.
    const ParseCase<Suits> cases[] = {
        {"Diamonds", Suits{Suit::Diamonds}},
        {"hearts, Spades", Suits{Suit::Hearts, Suit::Spades}},
        {"CLUBS,,diamonds,", Suits{Suit::Clubs, Suit::Diamonds}},
        {",", Suits{}},
        {"Hearts, Stars", std::nullopt},
        {"Heart", std::nullopt},
        {" ", std::nullopt},
        {"1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(P::ParseSuitList(c.text), c.expected);
    }
}

TEST(MatchParameterParsers, DeckDifficultyIsTrimmedAndCaseSensitive) {
    // Unlike ranks and suits, these words must be in lower case; only the blanks around them are
    // forgiven.
    const ParseCase<ShuffleDifficulty> cases[] = {
        {"all", ShuffleDifficulty::All},
        {"easy", ShuffleDifficulty::Easy},
        {" medium ", ShuffleDifficulty::Medium},
        {"hard", ShuffleDifficulty::Hard},
        {"Easy", std::nullopt},
        {"HARD", std::nullopt},
        {"", std::nullopt},
        {"1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(P::ParseDeckDifficulty(c.text), c.expected);
    }
}

class MatchParameterParsersPlaceBonus : public testing::Test {
protected:
    // The setting is static and would carry over into later tests. TearDown puts it back, even
    // after a failed assertion.
    void SetUp() override { GlobalSettings::ALLOW_DEBUG_LOGS = true; }
    void TearDown() override { GlobalSettings::RestoreShippingValues(); }

    // Rows are hands and columns are places. The twelve values all differ, so a value written to
    // the wrong cell shows up.
    static constexpr RoundScoreByPlaceTable kStart = {
        {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}};
    const Utility::ConditionalDebug debug{true, "RulesController"};
    RoundScoreByPlaceTable table = kStart;
    LogCapture capture;
};

TEST_F(MatchParameterParsersPlaceBonus, EachPieceOverwritesTheFirstPlacesOfItsHand) {
    struct Case {
        const char* text;
        bool parsed;
        RoundScoreByPlaceTable expected;
    };
    // A piece's position picks the row; its label is ignored. In ",second:70" the first piece is
    // empty but still counts, so 70 lands in the second hand. A fourth piece has no row and is
    // dropped. Five values are too many for a hand, so that piece changes nothing, while a short
    // piece overwrites just the first places.
    const Case cases[] = {
        {"round1:100>50", true, {{{100, 50, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}}},
        {"a:1>2>3>4, b:5, c:0>0>0>0", true, {{{1, 2, 3, 4}, {5, 6, 7, 8}, {0, 0, 0, 0}}}},
        {",second:70", true, {{{1, 2, 3, 4}, {70, 6, 7, 8}, {9, 10, 11, 12}}}},
        {"x:1, y:2, z:3, w:4", true, {{{1, 2, 3, 4}, {2, 6, 7, 8}, {3, 10, 11, 12}}}},
        {"round1: -5 > +6", true, {{{-5, 6, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}}},
        {"round1:1>2>3>4>5", false, kStart},
        {"round1:8>8, round2:1>2>3>4>5", true, {{{8, 8, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}}},
        {"round1=1>2", false, kStart},
        {"a:b:1", false, kStart},
        {"", false, kStart},
        {"round1:", false, kStart},
        {"round1:1>>2", false, kStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The parser writes in place, so each case needs a fresh table.
        table = kStart;
        EXPECT_EQ(P::ParseRoundScoreByPlace(c.text, table, debug), c.parsed);
        EXPECT_EQ(table, c.expected);
    }
}

TEST_F(MatchParameterParsersPlaceBonus, ValueThatIsNotAnIntegerLeavesItsWholeRowAndSaysSo) {
    EXPECT_TRUE(P::ParseRoundScoreByPlace("r1:9>9, r2:7>x>7, r3:99999999999", table, debug));
    // The 7 ahead of the "x" is not written either: the second hand keeps 5, 6, 7, 8. A number too
    // large for int counts as not an integer.
    EXPECT_EQ(table, (RoundScoreByPlaceTable{{{9, 9, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}}));
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "VANTOR :: RulesController :: Round bonus piece ' r2:7>x>7' holds a value "
                  "that is not an integer; hand 2 keeps its bonuses",
                  "VANTOR :: RulesController :: Round bonus piece ' r3:99999999999' holds a "
                  "value that is not an integer; hand 3 keeps its bonuses"}));
}

TEST_F(MatchParameterParsersPlaceBonus, SkippedPiecesAreExplainedOnlyWhenParsingIsDebugged) {
    P::ParseRoundScoreByPlace("r1:1>2>3>4>5, r2, r3:1, r4:1", table, debug);
    // Wrong shapes are passed over in silence by default, whereas a value that is not an integer
    // is logged as an error without DEBUG_PARSING.
    EXPECT_TRUE(capture.Lines().empty());

    GlobalSettings::DEBUG_PARSING = true;
    P::ParseRoundScoreByPlace("r1:1>2>3>4>5, r2, r3:1, r4:1", table, debug);
    // "r3:1" is missing from the list because it was taken: it is the third piece and has a valid
    // value.
    EXPECT_EQ(capture.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  "VANTOR :: RulesController :: Round bonus piece 'r1:1>2>3>4>5' skipped: more "
                  "than 4 places",
                  "VANTOR :: RulesController :: Round bonus piece ' r2' skipped: not "
                  "'label:values'",
                  "VANTOR :: RulesController :: Round bonus piece ' r4:1' skipped: only 3 "
                  "hands have bonuses"}));
}

}  // namespace
