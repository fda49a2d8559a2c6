// Runs the hearts-sim program itself, as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "SimTestFiles.h"
#include "platform/core/Files.h"
#include "sdk/TournamentRandomFormula.h"

namespace {

using Json = nlohmann::json;

// The first `count` values of the local tournament generator for `seed`, one per line,
// exactly as floats.
std::string GeneratorValues(std::uint32_t seed, std::size_t count) {
    // One generator call per value, starting from the bare seed, so value i of the text is draw i
    // of the match.
    std::mt19937 generator(seed);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        char value[32];
        // Nine significant digits are enough to read any float back unchanged. With fewer digits a
        // draw could shift slightly and change the deal.
        std::snprintf(value, sizeof value, "%.9g\n",
                      static_cast<double>(TournamentRandomFormula::ValueFromBits(generator())));
        text += value;
    }
    return text;
}

}  // namespace

TEST(HeartsSim, SameArgumentsGiveTheSameBytes) {
    // The human picks at random here, so the test also covers that those picks come from the seed
    // and not from a source that changes between runs.
    const std::string arguments = "--seed 11 --matches 3 --trace --human random";
    const RunResult first = RunSim(arguments);
    const RunResult second = RunSim(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Lines(first.out).size(), 3u);
    EXPECT_EQ(first.out, second.out);
    // This run covers seeds 12 to 14 and the first one 11 to 13; equal output would mean that the
    // seed is ignored.
    EXPECT_NE(RunSim("--seed 12 --matches 3 --trace --human random").out, first.out);
}

// A server checks one match on its own: nothing of the matches before it may leak in.
TEST(HeartsSim, AMatchDoesNotDependOnTheMatchesBeforeIt) {
    for (const char* human : {"bot", "random"}) {
        SCOPED_TRACE(human);
        const RunResult series =
            RunSim(std::string("--seed 20 --matches 4 --trace --human ") + human);
        // Each further match of a run takes the next seed, so the fourth match from seed 20 is the
        // one that seed 23 gives alone.
        const RunResult alone = RunSim(std::string("--seed 23 --trace --human ") + human);
        ASSERT_EQ(series.exitCode, 0) << series.err;
        const std::vector<std::string> lines = Lines(series.out);
        ASSERT_EQ(lines.size(), 4u);
        // Lines drops the line ends, and the single run's output still has its own.
        EXPECT_EQ(lines.back() + "\n", alone.out);
    }
}

// A traced report replayed gives the same deals, plays and scores; with the random
// human every decision of the replay differs from what the bot would do.
TEST(HeartsSim, ReplayOfATracedReportReproducesItByteForByte) {
    struct Case {
        const char* name;
        // Goes to both the original and the replay. The two runs differ in --human and in where
        // the lines are written, so the clock, the quitting and the deck are set alike for both.
        std::string match;
        const char* human;
    };
    const Case cases[] = {
        {"random human", "--seed 40 --matches 3", "random"},
        {"bot human", "--seed 7", "bot"},
        {"three players", "--seed 5 --matches 2 --param player_amount=3", "random"},
        {"short deck", "--seed 9 --param min_card_rank=Six --param removed_suits=Diamonds",
         "first"},
        {"thinking human out of time", "--seed 13 --think 10", "random"},
        {"abandoning human", "--seed 14 --abandon-at 5", "bot"},
        {"pausing human", "--seed 15 --pauses 5 --think 0.5", "random"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so no lines of an earlier case can be compared.
        const std::string report = WriteTestFile("report.jsonl", "");
        const RunResult original =
            RunSim(c.match + " --trace --human " + c.human + " --report '" + report + "'");
        ASSERT_EQ(original.exitCode, 0) << original.err;
        // With --report the match lines go to the file and none of them to standard output.
        ASSERT_EQ(original.out, "");
        const std::string recorded = ReadFile(report);
        ASSERT_FALSE(recorded.empty());

        const RunResult replayed = RunSim(c.match + " --trace --human 'replay:" + report + "'");
        EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
        // The replay has no --report, so its lines come on standard output and can be compared
        // with the file as they are.
        EXPECT_EQ(replayed.out, recorded);
    }
}

// Takes a good traced report, puts one card the human does not hold into a decision, and expects
// the replay to stop there with exit code 4 and write nothing.
TEST(HeartsSim, IllegalReplayDecisionNamesTheHandAndTrick) {
    const std::string report = WriteTestFile("report.jsonl", "");
    ASSERT_EQ(RunSim("--seed 3 --trace --human random --report '" + report + "'").exitCode, 0);
    const Json original = Json::parse(ReadFile(report));
    // The human sits first in the list of players; the bots follow.
    const std::string human = original["players"][0];

    struct Case {
        const char* name;
        int hand;
        // -1 for the pass.
        int trick;
        // The start of the expected place, counted from 0 as in the JSON. For a pass nothing more
        // is compared; for a trick the foreign card and the reason must follow it.
        const char* where;
    };
    const Case cases[] = {
        {"pass", 0, -1, "hand 0, pass: passing "},
        {"first trick", 0, 0, "hand 0, trick 0: "},
        {"later trick", 2, 5, "hand 2, trick 5: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json edited = original;
        Json& hand = edited["hands"][c.hand];
        std::string foreign;
        if (c.trick < 0) {
            // A card somebody else was dealt.
            foreign = hand["dealt"][original["players"][1].get<std::string>()][0];
            // The human's pass alone is changed, so the replay must stop at the pass and not at a
            // later trick.
            for (Json& pass : hand["passes"]) {
                if (pass["from"] == human)
                    pass["cards"][0] = foreign;
            }
        } else {
            // A card another player put into the same trick, so not the human's.
            Json& plays = hand["tricks"][c.trick]["plays"];
            // Ends with the card of the last other player in the trick. Any of them would do,
            // since a deck holds each card once.
            for (const Json& play : plays) {
                if (play[0] != human)
                    foreign = play[1];
            }
            // The other player's entry stays, so the edited trick lists the card twice. The
            // complaint must still be about the human's decision.
            for (Json& play : plays) {
                if (play[0] == human)
                    play[1] = foreign;
            }
        }
        const std::string file = WriteTestFile("edited.jsonl", edited.dump() + "\n");
        const RunResult result = RunSim("--seed 3 --trace --human 'replay:" + file + "'");
        EXPECT_EQ(result.exitCode, 4);
        EXPECT_EQ(result.out, "");
        const std::vector<std::string> problems = ProblemLines(result.err);
        ASSERT_EQ(problems.size(), 1u) << result.err;
        // For the later trick the line must contain \"hand 2, trick 5: \", then the foreign card,
        // then \" is not a legal card here\".
        EXPECT_NE(problems[0].find(std::string("replay of the match with seed 3: ") + c.where +
                                   (c.trick < 0 ? "" : foreign + " is not a legal card here")),
                  std::string::npos)
            << problems[0];
    }
}

TEST(HeartsSim, BadInputIsOneLineAndExitTwoWithNothingWritten) {
    const std::string notJson = WriteTestFile("broken.json", "{\"player_amount\": ");
    const std::string numberValue = WriteTestFile("number.json", "{\"player_amount\": 3}");
    const std::string badValues = WriteTestFile("values.txt", "0.25\n1.5\n");
    // Made without --trace, so it has no plays to take decisions from and cannot be replayed. Like
    // the traced report below it holds the one match of seed 1.
    const std::string untraced = WriteTestFile("untraced.jsonl", "");
    ASSERT_EQ(RunSim("--report '" + untraced + "'").exitCode, 0);
    const std::string traced = WriteTestFile("traced.jsonl", "");
    ASSERT_EQ(RunSim("--trace --report '" + traced + "'").exitCode, 0);
    // The path of a file that exists with a suffix added, so the directory is there and the file
    // is not.
    const std::string missing = WriteTestFile("x", "") + "-missing";

    struct Case {
        const char* name;
        std::string arguments;
        // Looked for inside the line on standard error, so a case may give just the telling part
        // of it.
        std::string message;
    };
    const Case cases[] = {
        {"unknown option", "--bogus", "unknown option '--bogus'"},
        {"seed not a number", "--seed x", "--seed takes a whole number"},
        {"param without equals", "--param player_amount", "--param takes KEY=VALUE"},
        {"missing params file", "--params '" + missing + "'", "cannot read '" + missing + "'"},
        {"malformed params file", "--params '" + notJson + "'", "is not a JSON object"},
        {"params value not text", "--params '" + numberValue + "'", "is not a text"},
        {"malformed random values", "--random-values '" + badValues + "'",
         "line 2: '1.5' is not a number in [0, 1)"},
        {"missing replay", "--human 'replay:" + missing + "'", "cannot read '" + missing + "'"},
        {"untraced replay", "--human 'replay:" + untraced + "'", "run with --trace"},
        {"replay without the seed", "--seed 2 --human 'replay:" + traced + "'",
         "has no match with seed 2"},
        {"negative think time", "--think -1", "--think takes a number of seconds of at least 0"},
        {"zero frame step", "--dt 0", "--dt takes a number of seconds above 0"},
        {"abandon before the first decision", "--abandon-at 0",
         "--abandon-at takes a whole number of at least 1"},
        {"pauses not a number", "--pauses x", "--pauses takes a whole number of at least 0"},
        {"replay seed a fraction",
         "--human 'replay:" + WriteTestFile("fraction.jsonl", R"({"seed":7.9,"hands":[]})") + "'",
         "line 1: the seed 7.9 is not a whole number from 0 to 4294967295"},
        {"replay seed twice",
         "--human 'replay:" + WriteTestFile("twice.jsonl", ReadFile(traced) + ReadFile(traced)) +
             "'",
         "line 2: the seed 1 appears again (first on line 1)"},
        {"verify with a human", "--verify '" + traced + "' --human random",
         "--human cannot go with it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old content shows that the input is checked before the report is opened for writing;
        // opening it earlier would already have emptied it.
        const std::string report = WriteTestFile("report.jsonl", "untouched");
        const RunResult result = RunSim(c.arguments + " --report '" + report + "'");
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(ReadFile(report), "untouched");
        // All of standard error is counted here, so a second line of any kind fails the case.
        const std::vector<std::string> lines = Lines(result.err);
        ASSERT_EQ(lines.size(), 1u) << result.err;
        EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
    }
}

// The generator's own values through the file give the seed's match; one value fewer
// and the match cannot be dealt.
TEST(HeartsSim, RandomValuesFileReplacesTheGeneratorAndRunningOutExitsThree) {
    const RunResult seeded = RunSim("--seed 21 --trace");
    ASSERT_EQ(seeded.exitCode, 0) << seeded.err;
    // How many random values the match used up, as the match line itself tells it.
    const std::size_t draws = Json::parse(seeded.out)["draws"];

    // A file with exactly that many values must be enough, and the bytes must be those of the
    // seeded run, so the two sources are used in the same way.
    const std::string exact = WriteTestFile("exact.txt", GeneratorValues(21, draws));
    const RunResult fromFile = RunSim("--seed 21 --trace --random-values '" + exact + "'");
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, seeded.out);

    // One value short: the last draw finds nothing, and the message counts the draws that did
    // succeed.
    const std::string shortFile = WriteTestFile("short.txt", GeneratorValues(21, draws - 1));
    const RunResult ranOut = RunSim("--seed 21 --random-values '" + shortFile + "'");
    EXPECT_EQ(ranOut.exitCode, 3);
    EXPECT_EQ(ranOut.out, "");
    const std::vector<std::string> problems = ProblemLines(ranOut.err);
    ASSERT_EQ(problems.size(), 1u) << ranOut.err;
    EXPECT_NE(problems[0].find("ran out after " + std::to_string(draws - 1) + " draws"),
              std::string::npos)
        << problems[0];
}

TEST(HeartsSim, ElapsedTimeBooksTheRemainingWholeSeconds) {
    struct Case {
        const char* name;
        const char* arguments;
        // The bonus expected on top of the score of the same cards with no time left.
        int bonus;
        int seconds;
    };
    // At 111 points a second, 280.5 s used leave 19.5 s, which count as 19 and give 2109. 300 s
    // would give 33300, but the bonus stops at 5000 while the count of seconds stays 300. At 300.5
    // s the time is up, yet the match still counts as completed. The last case has its own length
    // and rate: 120 - 50 = 70 s at 7 points.
    const Case cases[] = {
        {"no time used: clamped", "--elapsed 0", 5000, 300},
        {"fraction dropped", "--elapsed 280.5", 19 * 111, 19},
        {"last second", "--elapsed 299.2", 0, 0},
        {"inside the grace", "--elapsed 300.5", 0, 0},
        {"own rate and length",
         "--elapsed 50 --param remaining_time_score=7 --param match_length=120", 70 * 7, 70},
    };
    // With all 300 s gone the score holds no time bonus, so it is the base that each case's bonus
    // is added to.
    const Json none = Json::parse(RunSim("--seed 4 --elapsed 300").out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = RunSim(std::string("--seed 4 ") + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const Json match = Json::parse(result.out);
        EXPECT_EQ(match["end"], "completed");
        EXPECT_EQ(match["breakdown"]["timeBonusScore"], c.bonus);
        EXPECT_EQ(match["breakdown"]["timeBonusScoreEventCount"], c.seconds);
        EXPECT_EQ(match["score"].get<int>(), none["score"].get<int>() + c.bonus);
    }
}

// How a match ends as the clock and the human's pauses and quitting decide, and that
// such a match is as repeatable as any other.
TEST(HeartsSim, TheClockEndsTheMatchAsItWouldAtTheTable) {
    struct Case {
        const char* name;
        const char* arguments;
        const char* end;
        // Counts the hand that was cut short as well.
        std::size_t hands;
        // The last hand was cut short: it lists no places.
        bool lastHandUnfinished;
        // Bounds and not one value, since the clock moves on in steps and may pass the limit by a
        // little. Where both are equal, the clock must not have moved at all after the start.
        float minElapsed;
        float maxElapsed;
        int timeBonus;
    };
    // With a pass and 13 plays in a hand, the human decides 28 times in the first two hands. At 10
    // s each that is 280 s, so the limit falls early in the third. In the last case the time is
    // gone before the first card, and the hand that was begun is still listed.
    const Case cases[] = {
        // 300 s and the grace run out during the third hand's decisions.
        {"ten seconds a decision", "--seed 1 --think 10", "time", 3, true, 301.0f, 302.0f, 0},
        // The dialog holds the clock, and quitting pays its own rate (22 a second).
        {"quitting at the fifth decision", "--seed 1 --abandon-at 5 --param match_length=100",
         "abandoned", 1, true, 0.0f, 0.0f, 22 * 100},
        // Pauses hold the clock; the fourth and fifth requests open the abort dialog,
        // which does not, for the frames it takes to open and close.
        {"five pauses", "--seed 1 --pauses 5", "completed", 3, false, 0.2f, 1.0f, 5000},
        {"time used up before play", "--seed 1 --elapsed 301.5", "time", 1, true, 301.5f, 301.5f,
         0},
    };
    const Json untimed = Json::parse(RunSim("--seed 1").out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = RunSim(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // The thinking time is match time and not real time, so even a match ended by the clock
        // must give the same bytes again.
        EXPECT_EQ(RunSim(c.arguments).out, result.out);
        const Json match = Json::parse(result.out);
        EXPECT_EQ(match["end"], c.end);
        ASSERT_EQ(match["hands"].size(), c.hands);
        // Places and the score after the hand need a finished hand. The penalty is there in either
        // case, so a reader of the report must test for the first two and not for the third.
        EXPECT_EQ(match["hands"].back().contains("places"), !c.lastHandUnfinished);
        EXPECT_EQ(match["hands"].back().contains("scoreAfter"), !c.lastHandUnfinished);
        EXPECT_TRUE(match["hands"].back().contains("penalty"));
        const float elapsed = match["elapsed"].get<float>();
        EXPECT_GE(elapsed, c.minElapsed);
        EXPECT_LE(elapsed, c.maxElapsed);
        EXPECT_EQ(match["breakdown"]["timeBonusScore"], c.timeBonus);
    }
    // Pausing changes nothing at the table.
    const Json paused = Json::parse(RunSim("--seed 1 --pauses 5").out);
    // The hands alone are compared: the elapsed time does differ, by the frames of the abort
    // dialog.
    EXPECT_EQ(paused["hands"], untimed["hands"]);
}

// The summary agrees with the match lines it sums up.
TEST(HeartsSim, SummaryIsOneLineOverTheReportedMatches) {
    const std::string report = WriteTestFile("report.jsonl", "");
    // With both options the match lines go to the report and the summary to standard output, so
    // one run gives both the totals and the lines to check them against.
    const RunResult result =
        RunSim("--seed 30 --matches 4 --summary --human first --report '" + report + "'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 1u);
    const Json summary = Json::parse(lines[0]);
    ASSERT_EQ(summary.size(), 1u);
    const Json& totals = summary.at("summary");
    // nlohmann::json sorts its keys: the order is checked on the line itself.
    EXPECT_NE(
        lines[0].find(R"({"summary":{"matches":4,"hands":12,"averagePenalty":{"Human Player":)"),
        std::string::npos)
        << lines[0];
    EXPECT_LT(lines[0].find("\"moonShots\""), lines[0].find("\"averageScore\""));
    EXPECT_LT(lines[0].find("\"averageScore\""), lines[0].find("\"wallSeconds\""));
    EXPECT_LT(lines[0].find("\"wallSeconds\""), lines[0].find("\"matchesPerSecond\""));

    // From here the totals are counted again from the match lines, without using any number of the
    // summary.
    std::map<std::string, int> penalty;
    std::map<std::string, int> moons;
    int hands = 0;
    double score = 0;
    const std::vector<std::string> matches = Lines(ReadFile(report));
    ASSERT_EQ(matches.size(), 4u);
    for (const std::string& line : matches) {
        const Json match = Json::parse(line);
        score += match["score"].get<int>();
        for (const Json& hand : match["hands"]) {
            ++hands;
            for (const auto& [name, points] : hand["penalty"].items())
                penalty[name] += points.get<int>();
            // The entry is null if nobody took all the points, and otherwise the name of the
            // player who did.
            if (!hand["moon"].is_null())
                ++moons[hand["moon"].get<std::string>()];
        }
    }
    EXPECT_EQ(totals["hands"], hands);
    // `score` is a double, so the division by the 4 matches keeps its fraction.
    EXPECT_DOUBLE_EQ(totals["averageScore"].get<double>(), score / 4);
    for (const auto& [name, points] : penalty) {
        SCOPED_TRACE(name);
        // The tolerance is half a step of the fourth decimal, so an average rounded to four
        // decimals still passes.
        EXPECT_NEAR(totals["averagePenalty"][name].get<double>(),
                    static_cast<double>(points) / hands, 0.00005);
        // A player without a moon shot has no entry in the map yet; the lookup adds one with 0,
        // which the summary must then show.
        EXPECT_EQ(totals["moonShots"][name].get<int>(), moons[name]);
    }

    // Without a report file only the summary is printed.
    const RunResult alone = RunSim("--seed 30 --matches 4 --summary --human first");
    EXPECT_EQ(Lines(alone.out).size(), 1u);
}

// Every traced hand over many seeds keeps the game's invariants: the whole deck dealt,
// each seat once per trick, the highest card of the led suit wins and leads next, the
// points per hand, running totals and places by totals.
TEST(HeartsSim, TracedHandsKeepTheGamesInvariants) {
    // 25 matches of 3 hands give 75 hands to check. The random human makes plays that a sensible
    // player would not, and so reaches more unusual tricks.
    const RunResult result = RunSim("--seed 100 --matches 25 --trace --human random");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // A rank is compared by where its text is found here: 9 at position 7, 10 at 8, J at 10, A at
    // 13. The gap after the two characters of 10 does no harm, since only the order counts.
    const std::string ranks = "2345678910JQKA";
    const auto rankOf = [&](const std::string& card) {
        // The last character is the suit; what stands before it is the rank, two characters for
        // 10.
        return ranks.find(card.substr(0, card.size() - 1));
    };
    for (const std::string& line : Lines(result.out)) {
        const Json match = Json::parse(line);
        const std::vector<std::string> players = match["players"];
        SCOPED_TRACE("seed " + std::to_string(match["seed"].get<int>()));
        ASSERT_EQ(match["hands"].size(), 3u);
        // Kept across the hands of a match, while `points` below starts again at each hand.
        std::map<std::string, int> totals;
        for (const Json& hand : match["hands"]) {
            std::set<std::string> dealt;
            for (const std::string& name : players) {
                for (const std::string card : hand["dealt"][name])
                    dealt.insert(card);
            }
            // The cards are in a set, so 52 means that none was dealt twice and none was left out.
            EXPECT_EQ(dealt.size(), 52u);
            EXPECT_EQ(hand["passes"].size(), players.size());
            ASSERT_EQ(hand["tricks"].size(), 13u);

            std::map<std::string, int> points;
            std::string leader;
            for (const Json& trick : hand["tricks"]) {
                const Json& plays = trick["plays"];
                ASSERT_EQ(plays.size(), players.size());
                // Empty for the first trick of a hand, whose leader is not checked. After that the
                // winner of one trick must lead the next.
                if (!leader.empty()) {
                    EXPECT_EQ(plays[0][0], leader);
                }
                std::set<std::string> seats;
                std::string best = plays[0][1];
                std::string winner = plays[0][0];
                int trickPoints = 0;
                for (const Json& play : plays) {
                    const std::string card = play[1];
                    seats.insert(play[0].get<std::string>());
                    // `best` starts as the card led and is replaced only by a card of its own
                    // suit, so it keeps the led suit throughout. On a lead of 5H the QS cannot
                    // take over, but 9H can.
                    if (card.back() == best.back() && rankOf(card) > rankOf(best)) {
                        best = card;
                        winner = play[0];
                    }
                    // The queen of spades counts 13 and each heart 1, so a whole hand has 13 + 13
                    // = 26 points.
                    trickPoints += card == "QS" ? 13 : card.back() == 'H' ? 1 : 0;
                }
                EXPECT_EQ(seats.size(), players.size());
                EXPECT_EQ(trick["winner"], winner);
                points[winner] += trickPoints;
                leader = winner;
            }
            if (!hand["moon"].is_null()) {
                // Whoever is named must have taken all 26 points by the count made here.
                EXPECT_EQ(points[hand["moon"].get<std::string>()], 26);
            }
            for (const std::string& name : players) {
                // Normally a player's penalty is the points taken. After a moon shot it is turned
                // round: the shooter gets 0 and each of the others 26.
                const int expected = hand["moon"].is_null() ? points[name]
                                     : hand["moon"] == name ? 0
                                                            : 26;
                EXPECT_EQ(hand["penalty"][name], expected) << name;
                totals[name] += expected;
                EXPECT_EQ(hand["totals"][name], totals[name]) << name;
            }
            for (const std::string& a : players) {
                for (const std::string& b : players) {
                    // Fewer points must mean a better, that is smaller, place. Equal totals are
                    // passed over, so how ties are placed is left open here.
                    if (totals[a] < totals[b]) {
                        EXPECT_LT(hand["places"][a], hand["places"][b]) << a << " " << b;
                    }
                }
            }
        }
    }
}

TEST(HeartsSim, PrettyPrintsEachHandForReading) {
    const RunResult result = RunSim("--seed 1 --trace --pretty");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(result.out.rfind("Match with seed 1: Human Player, Bot1, Bot2, Bot3\n", 0), 0u);
    // The printed hands and tricks count from 1, unlike the JSON, where they count from 0: \"Hand
    // 3\" is hands[2], and trick 13 is tricks[12].
    for (const char* part : {"\nHand 1 (golden opponent: Bot", "\nHand 3 (golden opponent: Bot",
                             "\n  Dealt:\n", "\n  Passes:\n", "\n    13.  ", "\nFinal score: "}) {
        SCOPED_TRACE(part);
        EXPECT_NE(result.out.find(part), std::string::npos);
    }
}

// A hand cut short has no places to print: the match's end says why.
TEST(HeartsSim, PrettyPrintsAMatchCutShort) {
    struct Case {
        const char* arguments;
        const char* end;
    };
    // The quitter's time stays at 0 because the dialog holds the clock. The other end time is
    // given without its decimals, since it may pass 301 by a fraction.
    for (const Case& c : {Case{"--seed 1 --pretty --abandon-at 5", "abandoned after 0 s"},
                          Case{"--seed 1 --pretty --trace --think 10", "time after 301"}}) {
        SCOPED_TRACE(c.arguments);
        const RunResult result = RunSim(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find("\n  Cut short by the end of the match:\n"), std::string::npos);
        EXPECT_NE(result.out.find(std::string("\nThe match ended: ") + c.end), std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("\nFinal score: "), std::string::npos);
    }
}

TEST(HeartsSim, HelpPrintsUsageAndSucceeds) {
    const RunResult result = RunSim("--help");
    EXPECT_EQ(result.exitCode, 0);
    // Tests the beginning of the text only, so options can be added further on without a change
    // here.
    EXPECT_EQ(result.out.rfind("usage: hearts-sim [--seed N] [--matches K]", 0), 0u);
}

// A report cut short must not look complete: the run fails, naming what it could not write.
TEST(HeartsSim, AnOutputThatCannotBeWrittenIsOneLineAndExitOne) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // /dev/full is a Linux device that refuses each write as if the disk were full, which is where
    // the system's text at the end of the message comes from. Small outputs may sit in a buffer
    // until the end, so the error can come as late as the last flush and must be noticed there
    // too.
    const Case cases[] = {
        {"--matches 2 >/dev/full", "cannot write standard output"},
        {"--summary >/dev/full", "cannot write standard output"},
        {"--help >/dev/full", "cannot write standard output"},
        {"--report /dev/full", "cannot write the report '/dev/full'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult result = RunSim(c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(Lines(result.err),
                  std::vector<std::string>{std::string("hearts-sim: ") + c.message +
                                           ": No space left on device"});
    }
}

// What changes a match is given on the command line again, as when the report was made.
TEST(HeartsSim, VerifyAcceptsAReportWithTheOptionsThatMadeIt) {
    // The empty entry is the plain case. Each of the others changes the rules, the clock or the
    // quitting, and so has to be given again to --verify.
    const char* options[] = {"",
                             "--param player_amount=3",
                             "--think 10",
                             "--abandon-at 5",
                             "--pauses 5 --think 0.5",
                             "--elapsed 280 --dt 0.5 --think 1"};
    for (const std::string option : options) {
        SCOPED_TRACE(option);
        const std::string report = WriteTestFile("report.jsonl", "");
        ASSERT_EQ(RunSim("--seed 30 --matches 2 --trace --human random " + option + " --report '" +
                         report + "'")
                      .exitCode,
                  0);
        // The human's decisions are read from the report, so --human is not repeated, nor are the
        // seeds.
        const RunResult verified = RunSim("--verify '" + report + "' " + option);
        EXPECT_EQ(verified.exitCode, 0) << verified.out << verified.err;
        EXPECT_EQ(verified.out, "");
        if (!option.empty()) {
            // Without the options both matches come out differently: exit code 6, and one line on
            // standard output for each of the two.
            const RunResult without = RunSim("--verify '" + report + "'");
            EXPECT_EQ(without.exitCode, 6);
            EXPECT_EQ(Lines(without.out).size(), 2u) << without.out;
        }
    }
}

// Each case edits one thing in the match of seed 3 and compares the whole output, so the place,
// both values and their order in the line are fixed here.
TEST(HeartsSim, VerifyNamesTheSeedAndTheFirstDifferenceOfEachEditedMatch) {
    const std::string report = WriteTestFile("report.jsonl", "");
    ASSERT_EQ(
        RunSim("--seed 3 --matches 2 --trace --human random --report '" + report + "'").exitCode,
        0);
    const std::vector<std::string> lines = Lines(ReadFile(report));
    ASSERT_EQ(lines.size(), 2u);
    const Json original = Json::parse(lines[0]);
    const std::string human = original["players"][0];

    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        std::string difference;
    };
    // Refers into `original`, which must stay unchanged: the edits are made on a copy, and the
    // expected texts are built from the values here.
    const Json& trick = original["hands"][1]["tricks"][4];
    // The first play of the trick that is not the human's. If the human led, that is the second
    // one.
    const std::size_t botPlay = trick["plays"][0][0] == human ? 1 : 0;
    const std::string botCard = trick["plays"][botPlay][1];
    // The new card must differ from the one played, or there would be no difference to find; so 2C
    // is used unless the bot played just that.
    const std::string otherCard = botCard == "2C" ? "3C" : "2C";
    const std::string winner = trick["winner"];
    const std::string otherWinner = winner == human ? "Bot1" : human;
    // Changed values are named with both sides, the report's first. A match has 3 hands of 13
    // tricks, so the added entries are hands[3] and tricks[13], which the replay lacks. With trick
    // 12 erased the replay has no decision to go on with, so the line names the decision and not a
    // pair of values.
    const Case cases[] = {
        {"edited score", [](Json& match) { match["score"] = 99999; },
         "score: 99999 in the report, " + original["score"].dump() + " in the replay"},
        {"changed bot card",
         [&](Json& match) { match["hands"][1]["tricks"][4]["plays"][botPlay][1] = otherCard; },
         "hands[1].tricks[4].plays[" + std::to_string(botPlay) + "][1] (hand 1, trick 4): \"" +
             otherCard + "\" in the report, \"" + botCard + "\" in the replay"},
        {"wrong trick winner",
         [&](Json& match) { match["hands"][1]["tricks"][4]["winner"] = otherWinner; },
         "hands[1].tricks[4].winner (hand 1, trick 4): \"" + otherWinner + "\" in the report, \"" +
             winner + "\" in the replay"},
        {"extra hand", [](Json& match) { match["hands"].push_back(match["hands"][2]); },
         "hands[3] (hand 3): the replay has no such entry"},
        {"human decision left over",
         [](Json& match) { match["hands"][2]["tricks"].push_back(match["hands"][2]["tricks"][0]); },
         "hands[2].tricks[13] (hand 2, trick 13): the replay has no such entry"},
        {"human decision missing", [](Json& match) { match["hands"][2]["tricks"].erase(12); },
         "hand 2, trick 12: the report has no decision of the human here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json edited = original;
        c.edit(edited);
        // The second match is written back as it was, so a single line of output also shows that
        // an unedited match after a differing one is still accepted.
        const std::string file =
            WriteTestFile("edited.jsonl", edited.dump() + "\n" + lines[1] + "\n");
        const RunResult result = RunSim("--verify '" + file + "'");
        EXPECT_EQ(result.exitCode, 6) << result.err;
        EXPECT_EQ(result.out, "seed 3 (line 1) differs: " + c.difference + "\n");
    }
}

// Until the results log carries the report, its lines are made here by hand.
TEST(HeartsSim, VerifyChecksEachResultsLogLineWithItsTournamentsParameters) {
    const RunResult made = RunSim("--seed 5 --trace --human random --param player_amount=3");
    ASSERT_EQ(made.exitCode, 0);
    // Sets the report into the line as a JSON value, not as quoted text. Its newline is cut off,
    // because the whole entry has to stay on one line.
    const auto resultsLine = [&made](const std::string& tournament) {
        return R"({"match_id":"m-1","tournament":")" + tournament +
               R"(","seed":5,"score":1,"aborted":false,"timestamp":"2026-05-01T12:00:00Z",)"
               R"("report":)" +
               made.out.substr(0, made.out.size() - 1) + "}\n";
    };
    // No --param is given: the three players the match was made with must come from the
    // tournament's name.
    const RunResult right =
        RunSim("--verify '" + WriteTestFile("results.jsonl", resultsLine("Three Players")) + "'");
    EXPECT_EQ(right.exitCode, 0) << right.out << right.err;
    EXPECT_EQ(right.out, "");

    // A tournament that is known but has other parameters replays a different match. This counts
    // as a difference, exit code 6; which value differs first is left open.
    const RunResult wrong =
        RunSim("--verify '" + WriteTestFile("results.jsonl", resultsLine("Practice")) + "'");
    EXPECT_EQ(wrong.exitCode, 6);
    EXPECT_EQ(wrong.out.rfind("seed 5 (line 1) differs: ", 0), 0u) << wrong.out;

    // An unknown tournament gives no parameters to replay with, so this is bad input, with exit
    // code 2 and a line on standard error, and not a difference.
    const RunResult unknown =
        RunSim("--verify '" + WriteTestFile("results.jsonl", resultsLine("Nowhere")) + "'");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("line 1: no tournament \"Nowhere\" in tournaments.json"),
              std::string::npos)
        << unknown.err;
}
