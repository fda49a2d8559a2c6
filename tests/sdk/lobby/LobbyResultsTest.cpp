/*
 * Checks how the lobby sums up the results log. Parse goes through the text line by line and
 * keeps, per tournament name, the number of matches, the best score, the last score and the last
 * seed; Of looks a name up. A line it cannot use costs a warning and nothing else. The last test
 * writes through the real service and loads the file back, so that writer and reader agree on the
 * format.
 */
#include "sdk/lobby/LobbyResults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentResultLog.h"

namespace {

// One line of the log as the service writes it, with the fields the lobby reads.
std::string Line(const std::string& tournament, const std::string& score, int seed = 1) {
    // The score is pasted in as raw JSON, so callers can pass null or a quoted text as well as a
    // number. The tournament name is not escaped and must hold no quotes.
    return R"({"match_id":"m","tournament":")" + tournament + R"(","seed":)" +
           std::to_string(seed) + R"(,"score":)" + score +
           R"(,"aborted":false,"timestamp":"2026-05-01T12:00:00Z"})" + "\n";
}

}  // namespace

TEST(LobbyResults, BestIsTheHighestScoreAndLastTheLatestMatch) {
    const LobbyResults results =
        LobbyResults::Parse(Line("Practice", "10", 1) + Line("Short Deck", "50", 2) +
                                Line("Practice", "30", 3) + Line("Practice", "-20", 4) +
                                Line("Short Deck", "null", 5) + Line("Hard Bots", "null", 6),
                            "results.jsonl");

    ASSERT_NE(results.Of("Practice"), nullptr);
    // Practice scored 10, 30 and -20 in that order: three played, best 30, last -20 with seed 4.
    EXPECT_EQ(*results.Of("Practice"), (TournamentScores{3, 30, -20, 4}));
    // An aborted match is the last one played but has no score to be best.
    ASSERT_NE(results.Of("Short Deck"), nullptr);
    EXPECT_EQ(*results.Of("Short Deck"), (TournamentScores{2, 50, std::nullopt, 5}));
    ASSERT_NE(results.Of("Hard Bots"), nullptr);
    EXPECT_EQ(*results.Of("Hard Bots"), (TournamentScores{1, std::nullopt, std::nullopt, 6}));
    EXPECT_EQ(results.Of("Three Players"), nullptr);
}

TEST(LobbyResults, ALineThatCannotBeReadIsSkippedWithAWarningNamingIt) {
    struct Case {
        const char* name;
        std::string line;
        std::string problem;
    };
    // Two of the numbers are one past a limit: 4294967296 is 2^32, and 2147483648 is the largest
    // 32-bit int plus one.
    const Case cases[] = {
        {"not JSON", "results of last week\n", "not valid JSON"},
        {"torn by a crash",
         R"({"match_id":"m","tourn)"
         "\n",
         "not valid JSON"},
        {"a list", "[1, 2]\n", "not a JSON object"},
        {"no tournament",
         R"({"seed":1,"score":5})"
         "\n",
         "\"tournament\" must be a text"},
        {"negative seed", Line("Practice", "5", -1),
         "\"seed\" must be a whole number from 0 to 4294967295"},
        {"seed past 32 bits",
         R"({"tournament":"Practice","seed":4294967296,"score":5})"
         "\n",
         "\"seed\" must be a whole number from 0 to 4294967295"},
        {"score as text", Line("Practice", "\"5\""), "\"score\" must be a whole number or null"},
        {"score past int", Line("Practice", "2147483648"),
         "\"score\" must be a whole number or null"},
        {"no score",
         R"({"tournament":"Practice","seed":1})"
         "\n",
         "\"score\" must be a whole number or null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        // The bad line is the third, after a good line and an empty one. The empty line is counted
        // but gives no warning, and the good line after the bad one is still read, hence two
        // played.
        const LobbyResults results = LobbyResults::Parse(
            Line("Practice", "7") + "\n" + c.line + Line("Practice", "9"), "results.jsonl");
        EXPECT_EQ(
            log.Texts(platform::LogLevel::Warning),
            std::vector<std::string>{"LobbyResults: results.jsonl line 3 skipped: " + c.problem});
        ASSERT_NE(results.Of("Practice"), nullptr);
        EXPECT_EQ(results.Of("Practice")->played, 2);
    }
}

// The reader's side of the log's format: what the service records, the lobby reads.
TEST(LobbyResults, LoadReadsTheResultsTheServiceRecorded) {
    std::filesystem::remove(TournamentResultLog::Path());
    platform::LogCapture log;
    // A log that does not exist yet gives no results and no warning either; the check at the end
    // covers this call too.
    EXPECT_EQ(LobbyResults::Load().Of("Short Deck"), nullptr);

    LocalTournamentService service(1);
    const Tournament shortDeck{"Short Deck", "practice", false, {}};
    for (const int score : {1200, 800}) {
        ASSERT_TRUE(service.StartMatch(shortDeck, 40 + score));
        service.ReportFinalScore(score);
    }
    const LobbyResults results = LobbyResults::Load();
    ASSERT_NE(results.Of("Short Deck"), nullptr);
    // The seeds were 1240 and 840. The later match leaves 800 and 840 as the last score and seed,
    // while 1200 stays the best.
    EXPECT_EQ(*results.Of("Short Deck"), (TournamentScores{2, 1200, 800, 840}));
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning), std::vector<std::string>{});
}
