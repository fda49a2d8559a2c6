// hearts-sim --jobs and --matches-from: the same lines, from workers or from a stream.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "SimTestFiles.h"
#include "app/AgentProcess.h"

namespace {

// The summary without its timing.
nlohmann::json Untimed(const std::string& line) {
    nlohmann::json summary = nlohmann::json::parse(line);
    // Both values follow the speed of the machine, so two equal runs would differ in them. What is
    // left must match exactly.
    summary["summary"].erase("wallSeconds");
    summary["summary"].erase("matchesPerSecond");
    return summary;
}

}  // namespace

TEST(HeartsSimJobs, WorkersWriteTheBytesOfOneProcess) {
    // Created empty because the loop reads it after each run, also for the first two cases, which
    // write no report. For those both reads give the same empty text.
    const std::string report = WriteTestFile("jobs.jsonl", "");
    const std::string cases[] = {
        "--seed 50 --matches 7 --trace --human random",
        "--seed 5 --matches 4 --param player_amount=3 --trace --pretty",
        "--seed 9 --matches 5 --trace --human first --report '" + report + "'",
    };
    for (const std::string& run : cases) {
        SCOPED_TRACE(run);
        const RunResult alone = RunSim(run + " --jobs 1");
        // Read before the next run, which writes its report to the same path.
        const std::string aloneReport = ReadFile(report);
        ASSERT_EQ(alone.exitCode, 0) << alone.err;
        // With 3 jobs the 7, 4 and 5 matches cannot be split evenly, so the order of the lines is
        // tested with unequal shares too. A job count of 0 must be accepted and give the same
        // bytes.
        for (const char* jobs : {"3", "0"}) {
            SCOPED_TRACE(jobs);
            const RunResult shared = RunSim(run + " --jobs " + jobs);
            EXPECT_EQ(shared.exitCode, 0) << shared.err;
            EXPECT_EQ(shared.out, alone.out);
            EXPECT_EQ(ReadFile(report), aloneReport);
        }
    }
}

TEST(HeartsSimJobs, TheSummaryDiffersOnlyInItsTiming) {
    const RunResult alone = RunSim("--seed 60 --matches 9 --summary --human random");
    const RunResult shared = RunSim("--seed 60 --matches 9 --summary --human random --jobs 4");
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    ASSERT_EQ(shared.exitCode, 0) << shared.err;
    ASSERT_EQ(Lines(shared.out).size(), 1u);
    EXPECT_EQ(Untimed(shared.out), Untimed(alone.out));
}

TEST(HeartsSimJobs, AFailingMatchStopsTheRunAsItWouldOnOneProcess) {
    // Two values are far too few to deal a match, so the run ends with exit code 3, the code for
    // running out of values. With several workers the output and the problem lines must still be
    // those of one process.
    const std::string values = WriteTestFile("values.txt", "0.5\n0.25\n");
    const std::string run = "--seed 5 --matches 6 --random-values '" + values + "'";
    const RunResult alone = RunSim(run);
    const RunResult shared = RunSim(run + " --jobs 3");
    EXPECT_EQ(alone.exitCode, 3);
    EXPECT_EQ(shared.exitCode, alone.exitCode);
    EXPECT_EQ(shared.out, alone.out);
    EXPECT_EQ(ProblemLines(shared.err), ProblemLines(alone.err));
}

TEST(HeartsSimMatchesFrom, EachLineInGivesTheLineOfItsMatch) {
    // Besides plain lines the list has an empty line, which gives no output, a line ending in CR
    // LF, and seed 8 twice, which is allowed here. The second seed 8 also shows that the three
    // players of the line before it do not carry over.
    const std::string list = WriteTestFile("matches.jsonl",
                                           "{\"seed\": 8}\n\n{\"seed\": 3, \"params\": "
                                           "{\"player_amount\": \"3\"}}\r\n{\"seed\": 8}\n");
    const std::string expected = RunSim("--seed 8 --trace").out +
                                 RunSim("--seed 3 --trace --param player_amount=3").out +
                                 RunSim("--seed 8 --trace").out;
    for (const std::string& source :
         {"--matches-from - < '" + list + "'", "--matches-from '" + list + "'"}) {
        SCOPED_TRACE(source);
        const RunResult result = RunSim("--trace " + source);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, expected);
    }
    // A line's parameters go over the command line's.
    EXPECT_EQ(RunSim("--param player_amount=4 --matches-from '" + list + "' --trace").out,
              expected);
}

TEST(HeartsSimMatchesFrom, ABadLineStopsTheRunAfterTheLinesBeforeIt) {
    struct Case {
        const char* line;
        const char* problem;
    };
    // Seeds must fit 32 bits: 4294967295 is the largest, and the cases try one above it and one
    // below 0. Numbers given as text, and parameters given as numbers, are refused and not
    // converted.
    const Case cases[] = {
        {"seven", "hearts-sim: standard input line 2 is not a JSON object like {\"seed\": 7}"},
        {"[7]", "hearts-sim: standard input line 2 is not a JSON object like {\"seed\": 7}"},
        {"{\"seed\": -1}",
         "hearts-sim: standard input line 2: \"seed\" must be a whole number from 0 to "
         "4294967295"},
        {"{\"seed\": 4294967296}",
         "hearts-sim: standard input line 2: \"seed\" must be a whole number from 0 to "
         "4294967295"},
        {"{\"seed\": \"3\"}",
         "hearts-sim: standard input line 2: \"seed\" must be a whole number from 0 to "
         "4294967295"},
        {"{\"seed\": 3, \"params\": [1]}",
         "hearts-sim: standard input line 2: \"params\" must be an object of text values"},
        {"{\"seed\": 3, \"params\": {\"player_amount\": 3}}",
         "hearts-sim: standard input line 2: the value of \"player_amount\" is not a text (the "
         "tournament sends every value as text)"},
    };
    const std::string first = RunSim("--seed 2").out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string list =
            WriteTestFile("matches.jsonl", std::string("{\"seed\": 2}\n") + c.line + "\n");
        const RunResult result = RunSim("--matches-from - < '" + list + "'");
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(ProblemLines(result.err), std::vector<std::string>{c.problem});
        EXPECT_EQ(result.out, first);
    }
    const RunResult missing = RunSim("--matches-from /nonexistent/matches.jsonl");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(ProblemLines(missing.err),
              std::vector<std::string>{
                  "hearts-sim: cannot read '/nonexistent/matches.jsonl': missing or unreadable"});
}

// A pipe's consumer has each match's line before it sends the next.
TEST(HeartsSimMatchesFrom, EachLineIsWrittenBeforeTheNextIsRead) {
    // Both expected lines are made before the worker starts.
    const std::string second = RunSim("--seed 12").out;
    const std::string first = RunSim("--seed 11").out;
    AgentProcess worker(std::string("'") + HEARTS_SIM_PATH + "' --matches-from -", 60.0);
    worker.Send(R"({"seed": 11})");
    // The second seed is not sent until this answer is here. A program that read ahead for more
    // lines, or kept its output in a buffer, would leave this call without a line. The newline is
    // added because Receive returns the line without it.
    EXPECT_EQ(worker.Receive() + "\n", first);
    worker.Send(R"({"seed": 12})");
    EXPECT_EQ(worker.Receive() + "\n", second);
}
