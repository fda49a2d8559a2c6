/*
 * Writes short report texts to report.jsonl, loads them through ReplayReport::Load and checks
 * either the decisions MatchOf gives back or the message of the SimInputError. A report holds one
 * JSON object per line, and messages count lines from 1, blank ones included. The tests reuse one
 * file name and each write replaces the old contents, so a report has to be loaded before the next
 * is written.
 */
#include "app/ReplayReport.h"

#include <gtest/gtest.h>

#include <string>

#include "SimTestFiles.h"
#include "app/SimInputError.h"

namespace {

using CardNotation::CardValue;

// Two players, one hand of two tricks: enough to tell the human's decisions apart.
const char* kTracedMatch = R"({"seed":9,"players":["Me","Bot1"],"hands":[{"index":0,)"
                           R"("passes":[{"from":"Bot1","to":"Me","cards":["2C","3C","4C"]},)"
                           R"({"from":"Me","to":"Bot1","cards":["QS","10H","AD"]}],)"
                           R"("tricks":[{"plays":[["Bot1","5C"],["Me","KC"]],"winner":"Me"},)"
                           R"({"plays":[["Me","JH"],["Bot1","2H"]],"winner":"Me"}]}]})";

// An empty result means the report loaded. Exceptions other than SimInputError pass through and
// fail the calling test.
std::string LoadProblem(const std::string& contents) {
    try {
        ReplayReport::Load(WriteTestFile("report.jsonl", contents));
    } catch (const SimInputError& problem) {
        return problem.what();
    }
    return "";
}

}  // namespace

TEST(ReplayReport, KeepsOnlyTheHumansDecisionsInOrder) {
    // The summary line has no seed, players or hands, yet Load has to accept it after the match.
    const std::string contents = std::string(kTracedMatch) + "\n{\"summary\":{\"matches\":1}}\n";
    const ReplayReport report = ReplayReport::Load(WriteTestFile("report.jsonl", contents));
    const auto& hands = report.MatchOf(9);
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(hands[0].pass, (MatchRecord::Cards{{Suit::Spades, Rank::Queen},
                                                 {Suit::Hearts, Rank::Ten},
                                                 {Suit::Diamonds, Rank::Ace}}));
    // Me plays second in the first trick and first in the second, so a card is picked by its
    // player's name, not by its position in the trick.
    EXPECT_EQ(hands[0].plays,
              (MatchRecord::Cards{{Suit::Clubs, Rank::King}, {Suit::Hearts, Rank::Jack}}));
}

TEST(ReplayReport, AMatchNotInTheReportIsBadInput) {
    const std::string path = WriteTestFile("report.jsonl", kTracedMatch);
    const ReplayReport report = ReplayReport::Load(path);
    try {
        report.MatchOf(10);
        ADD_FAILURE() << "found";
    } catch (const SimInputError& problem) {
        EXPECT_EQ(std::string(problem.what()), "'" + path + "' has no match with seed 10");
    }
}

TEST(ReplayReport, RejectsWhatIsNotATracedReport) {
    struct Case {
        const char* name;
        std::string contents;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", "{\"seed\":", "line 1: not a JSON object"},
        {"untraced", R"({"seed":1,"players":["Me"],"hands":[{"index":0}]})",
         "line 1: a hand without passes and tricks (run with --trace)"},
        {"bad card",
         std::string(kTracedMatch) + "\n" +
             R"({"seed":2,"players":["Me"],"hands":[{"passes":[],)"
             R"("tricks":[{"plays":[["Me","1S"]]}]}]})",
         "line 2: '1S' is not a card"},
        {"no seed", R"({"players":["Me"],"hands":[]})", "line 1: not a match report"},
        {"empty", "\n", "holds no match report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = LoadProblem(c.contents);
        EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
    }
}

// A careless conversion would turn several of these into valid seeds: -4294967289 wraps to 7 in 32
// bits, 7.9 truncates to 7 and 4294967296 wraps to 0.
TEST(ReplayReport, ASeedIsAWholeNumberOfThirtyTwoBitsAndAppearsOnce) {
    const std::string match = R"(,"players":["Me"],"hands":[]})";
    struct Case {
        const char* name;
        std::string contents;
        std::string message;
    };
    const std::string notASeed = " is not a whole number from 0 to 4294967295";
    const Case cases[] = {
        {"negative", "{\"seed\":-4294967289" + match, "line 1: the seed -4294967289" + notASeed},
        {"fraction", "{\"seed\":7.9" + match, "line 1: the seed 7.9" + notASeed},
        {"text", "{\"seed\":\"7\"" + match, "line 1: the seed \"7\"" + notASeed},
        {"too large", "{\"seed\":4294967296" + match, "line 1: the seed 4294967296" + notASeed},
        {"twice", "{\"seed\":7" + match + "\n\n{\"seed\":7" + match,
         "line 3: the seed 7 appears again (first on line 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = LoadProblem(c.contents);
        EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
    }
    // The largest 32-bit value is still a seed, and a match with no hands still loads.
    const std::string largest = "{\"seed\":4294967295" + match;
    EXPECT_EQ(LoadProblem(largest), "");
}
