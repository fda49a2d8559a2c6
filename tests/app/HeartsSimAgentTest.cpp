// hearts-sim --human exec:COMMAND, with agents written in Python.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "SimProcess.h"
#include "SimTestFiles.h"

namespace {

using Json = nlohmann::ordered_json;

// The README's example agent.
constexpr const char* kLowestCardAgent = R"(import json
import sys

RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]


def rank(card):
    return RANKS.index(card[:-1])


for line in sys.stdin:
    message = json.loads(line)
    if message["type"] == "pass":
        cards = sorted(message["legal"], key=rank)[-message["passCount"]:]
        answer = {"pass": cards}
    elif message["type"] == "play":
        answer = {"play": min(message["legal"], key=rank)}
    else:
        continue  # "end": the match's report is in message["report"]
    print(json.dumps(answer), flush=True)
)";

// The first legal choices, as the first-card policy makes them, or one fault: argv[1]
// names it, argv[2] (if given) is where every message received is written.
constexpr const char* kModesAgent = R"(import json
import sys

mode = sys.argv[1]
log = open(sys.argv[2], "w") if len(sys.argv) > 2 else None
ends = 0
for line in sys.stdin:
    if log:
        log.write(line)
        log.flush()
    message = json.loads(line)
    if message["type"] == "end":
        ends += 1
        continue
    if mode == "exits":
        sys.exit(0)
    if mode == "silent":
        continue
    if mode == "malformed" or (mode == "second match" and ends > 0):
        print("hello", flush=True)
        continue
    legal = message["legal"]
    if message["type"] == "pass":
        answer = {"pass": legal[:2] if mode == "short pass" else legal[:3]}
    elif mode == "not a card":
        answer = {"play": "1H"}
    else:
        illegal = [card for card in message["cards"] if card not in legal]
        answer = {"play": illegal[0] if mode == "illegal" and illegal else legal[0]}
    print(json.dumps(answer), flush=True)
)";

// Builds the --human option as one shell word: the double quotes hold the whole exec: value
// together, and the single quotes inside protect the script's path. `arguments` lands inside the
// double quotes with nothing put before it, so it must bring its own leading space.
std::string Agent(const std::string& script, const std::string& arguments = "") {
    return "--human \"exec:python3 '" + WriteTestFile("agent.py", script) + "'" + arguments + "\"";
}

// One JSON value per line. A line that does not parse throws, which fails the calling test.
std::vector<Json> JsonLines(const std::string& text) {
    std::vector<Json> lines;
    for (const std::string& line : Lines(text))
        lines.push_back(Json::parse(line));
    return lines;
}

// The keys in the order they were written. This works because Json is ordered_json here; plain
// nlohmann::json would sort them, and the key order of a message could not be checked.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

}  // namespace

// The agent keeps no state between messages, and Python's sorted and min settle equal ranks by the
// order of the legal list, so the same messages must bring the same answers.
TEST(HeartsSimAgent, TheReadmeAgentPlaysTheSameBytesTwiceAndItsReportReplays) {
    const std::string run = "--seed 3 --matches 3 --trace " + Agent(kLowestCardAgent);
    const RunResult first = RunSim(run);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Lines(first.out).size(), 3u);
    EXPECT_EQ(RunSim(run).out, first.out);
    // Shows that the agent's answers count: if they were dropped in favour of the first-card
    // policy, these bytes would be equal.
    EXPECT_NE(first.out, RunSim("--seed 3 --matches 3 --trace --human first").out);

    // The report now stands in for the agent: the human's decisions are read from it and no Python
    // runs. Both runs are traced, so the whole play is compared and not just the score.
    const std::string report = WriteTestFile("agent.jsonl", first.out);
    EXPECT_EQ(RunSim("--seed 3 --matches 3 --trace --human 'replay:" + report + "'").out,
              first.out);
}

// An agent choosing the first legal cards plays as the first-card policy; what it was
// told matches the traced report of the same match.
TEST(HeartsSimAgent, EachDecisionShowsWhatTheSeatSeesAndEachMatchEndsWithItsReport) {
    // Created empty to get a path for the agent's argv[2]. The mode \"first\" matches no branch of
    // the script, so the agent falls through to the first legal cards each time.
    const std::string log = WriteTestFile("messages.jsonl", "");
    const RunResult played =
        RunSim("--seed 3 --matches 2 --trace --elapsed 100 " + Agent(kModesAgent, " first " + log));
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.out, RunSim("--seed 3 --matches 2 --trace --elapsed 100 --human first").out);

    const std::vector<Json> reports = JsonLines(played.out);
    const std::vector<Json> messages = JsonLines(ReadFile(log));
    const std::vector<std::string> passKeys = {
        "type",       "seed",        "hand",         "seats",      "cards",
        "legal",      "passTo",      "passCount",    "trickSoFar", "tricks",
        "handPoints", "matchPoints", "heartsBroken", "golden",     "timeLeft"};
    const std::vector<std::string> playKeys = {
        "type",       "seed",   "hand",       "trick",       "seats",        "cards",  "legal",
        "trickSoFar", "tricks", "handPoints", "matchPoints", "heartsBroken", "golden", "timeLeft"};
    // Counts the \"end\" messages seen so far, which makes it the index of the report that the
    // current message belongs to.
    std::size_t match = 0;
    int decisions = 0;
    for (const Json& message : messages) {
        SCOPED_TRACE(message.dump());
        // Must stop the test, not just fail it: the next line indexes the reports with this
        // number.
        ASSERT_LT(match, reports.size());
        const Json& report = reports[match];
        if (message["type"] == "end") {
            EXPECT_EQ(message, (Json{{"type", "end"}, {"report", report}}));
            ++match;
            continue;
        }
        ++decisions;
        const std::size_t handIndex = message["hand"].get<std::size_t>();
        const Json& hand = report["hands"][handIndex];
        // The match points shown during a hand are the totals after the hand before it. Hand 0 has
        // no such entry, so its points are not compared.
        if (handIndex > 0) {
            EXPECT_EQ(message["matchPoints"], report["hands"][handIndex - 1]["totals"]);
        }
        EXPECT_EQ(message["seed"], report["seed"]);
        EXPECT_EQ(message["seats"], report["players"]);
        EXPECT_EQ(message["golden"], hand["golden"]);
        // 300 s of match less the 100 s of --elapsed. No --think is given, so the decisions use no
        // match time and the value holds exactly through the match.
        EXPECT_EQ(message["timeLeft"], 200.0);
        for (const Json& card : message["legal"])
            EXPECT_NE(std::find(message["cards"].begin(), message["cards"].end(), card),
                      message["cards"].end());
        if (message["type"] == "pass") {
            EXPECT_EQ(Keys(message), passKeys);
            EXPECT_EQ(message["legal"], message["cards"]);
            EXPECT_EQ(message["passCount"], 3);
            // The human's entry is found by name, so the order of the seats in the list of passes
            // does not matter.
            const auto human =
                std::find_if(hand["passes"].begin(), hand["passes"].end(),
                             [](const Json& pass) { return pass["from"] == "Human Player"; });
            ASSERT_NE(human, hand["passes"].end());
            EXPECT_EQ(message["passTo"], (*human)["to"]);
            EXPECT_EQ(message["tricks"], Json::array());
            continue;
        }
        EXPECT_EQ(Keys(message), playKeys);
        const std::size_t trick = message["trick"].get<std::size_t>();
        // The seat has played one card in each earlier trick: 13 cards are left at trick 0 and one
        // at trick 12.
        EXPECT_EQ(message["cards"].size(), 13 - trick);
        const Json& tricks = hand["tricks"];
        // The agent is told of the finished tricks and no more: at trick 2 the message must hold
        // the traced tricks 0 and 1.
        EXPECT_EQ(
            message["tricks"],
            Json(std::vector<Json>(tricks.begin(), tricks.begin() + static_cast<long>(trick))));
        const Json& plays = tricks[trick]["plays"];
        const Json& soFar = message["trickSoFar"];
        // The cards on the table must be the first plays of this trick in the report. With two
        // cards down, plays[0] and plays[1] are compared here, and plays[2] must be the human's
        // own.
        EXPECT_EQ(soFar, Json(std::vector<Json>(plays.begin(),
                                                plays.begin() + static_cast<long>(soFar.size()))));
        EXPECT_EQ(plays[soFar.size()][0], "Human Player");
    }
    EXPECT_EQ(match, 2u);
    // A lower bound, so that the checks above cannot pass on a log with hardly any decisions in
    // it.
    EXPECT_GT(decisions, 2 * 13);
}

// Each mode of the script breaks the exchange in one way. The run must end with exit code 5 and
// one line naming the seed, hand and trick, and still keep the matches finished before the fault.
TEST(HeartsSimAgent, AFaultyAgentStopsTheRunWithOneLineAndExitFive) {
    struct Case {
        const char* mode;
        const char* line;
        // The matches written before the faulty one.
        std::size_t written;
    };
    // Only the silent agent waits for the time-out; the others fail on their own, and a
    // loaded machine must not turn their slow answers into time-outs.
    const auto timeoutFor = [](const Case& c) {
        // The string_view compares the characters; two const char* would compare as addresses.
        return std::string_view(c.mode) == "silent" ? "0.5" : "30";
    };
    // \"illegal\" passes properly first, so its fault shows at trick 0, where QC is the one legal
    // card. \"short pass\" is quoted back as the agent sent it, with the spaces that json.dumps
    // puts after colons and commas. \"second match\" counts the \"end\" messages in a variable of
    // the script, so it reaches its fault only if one agent process serves both matches.
    const Case cases[] = {
        {"illegal",
         "hearts-sim: agent in the match with seed 3: hand 0, trick 0, play: \"6H\" is not a "
         "legal card here (legal: QC)",
         0},
        {"not a card",
         "hearts-sim: agent in the match with seed 3: hand 0, trick 0, play: \"1H\" is not a "
         "card (cards are written as QS or 10H)",
         0},
        {"short pass",
         "hearts-sim: agent in the match with seed 3: hand 0, pass: the answer must pass 3 "
         "cards, not '{\"pass\": [\"6D\", \"4S\"]}'",
         0},
        {"malformed",
         "hearts-sim: agent in the match with seed 3: hand 0, pass: the agent's line is not a "
         "JSON object: 'hello'",
         0},
        {"exits",
         "hearts-sim: agent in the match with seed 3: hand 0, pass: the agent exited or closed "
         "its input or output",
         0},
        {"silent",
         "hearts-sim: agent in the match with seed 3: hand 0, pass: the agent gave no answer "
         "within 0.5 s (--agent-timeout)",
         0},
        {"second match",
         "hearts-sim: agent in the match with seed 4: hand 0, pass: the agent's line is not a "
         "JSON object: 'hello'",
         1},
    };
    // Until its fault an agent answers like the first-card policy, so that policy's run supplies
    // the lines expected before it.
    const std::vector<std::string> good = Lines(RunSim("--seed 3 --matches 2 --human first").out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode has spaces in cases such as \"not a card\"; the single quotes keep it one
        // argument, argv[1].
        const RunResult result =
            RunSim(std::string("--seed 3 --matches 2 --agent-timeout ") + timeoutFor(c) + " " +
                   Agent(kModesAgent, std::string(" '") + c.mode + "'"));
        EXPECT_EQ(result.exitCode, 5);
        EXPECT_EQ(ProblemLines(result.err), std::vector<std::string>{c.line});
        EXPECT_EQ(
            Lines(result.out),
            std::vector<std::string>(good.begin(), good.begin() + static_cast<long>(c.written)));
    }
}

// A command that cannot be started gives the same line as an agent that exits: it is noticed at
// the first decision, the pass of hand 0. Without --seed the match has seed 1.
TEST(HeartsSimAgent, ACommandThatIsNotAnAgentIsAFaultyAgent) {
    const RunResult result = RunSim("--human 'exec:/nonexistent/agent'");
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(ProblemLines(result.err),
              std::vector<std::string>{"hearts-sim: agent in the match with seed 1: hand 0, pass: "
                                       "the agent exited or closed its input or output"});
    EXPECT_EQ(result.out, "");
}
