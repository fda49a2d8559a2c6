/*
 * Passes argument lists to SimArguments::Parse and checks the resulting fields, or the exact
 * message of the SimInputError that a bad list causes. Parsing covers more than single values: it
 * also refuses options that cannot be combined and seed ranges that run past 32 bits. No program
 * is started and none of the named files has to exist, since the tests look only at what was
 * parsed.
 */
#include "app/SimArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SimInputError.h"

namespace {

// Gives the braced lists in the tests a vector to convert to. The elements are views that own no
// text, which works here because they point at string literals.
SimArguments Parse(const std::vector<std::string_view>& args) {
    return SimArguments::Parse(args);
}

}  // namespace

TEST(SimArguments, DefaultsPlayOneBotMatchOfSeedOne) {
    const SimArguments parsed = Parse({});
    EXPECT_EQ(parsed.seed, 1u);
    EXPECT_EQ(parsed.matches, 1);
    EXPECT_EQ(parsed.human, SimHuman::Bot);
    EXPECT_EQ(parsed.elapsedSeconds, 0.0);
    // One check covers five flags, so a failure does not tell which of them was set.
    EXPECT_FALSE(parsed.trace || parsed.summary || parsed.pretty || parsed.verbose ||
                 parsed.showHelp);
    EXPECT_FALSE(parsed.reportFile || parsed.paramsFile || parsed.randomValuesFile);
}

TEST(SimArguments, ReadsEveryOption) {
    // clang-format off
    const SimArguments parsed = Parse({
        "--seed", "4294967290", "--matches", "6", "--param", "player_amount=3",
        "--params", "p.json", "--param", "rounds_rank_bonus_score=round1:1>2",
        "--param", "empty=", "--random-values", "v.txt", "--human", "replay:r.jsonl",
        "--elapsed", "12.5", "--trace", "--report", "out.jsonl", "--summary", "--pretty",
        "--verbose", "--jobs", "0", "--agent-timeout", "2.5"});
    // clang-format on
    EXPECT_EQ(parsed.seed, 4294967290u);
    // Six matches from seed 4294967290 use the seeds up to 4294967295, exactly the largest one; a
    // seventh would be refused. The seed is also too big for a signed 32-bit integer.
    EXPECT_EQ(parsed.matches, 6);
    using Param = std::pair<std::string, std::string>;
    // Repeated --param options add up in the order given, even with --params between them, and the
    // file's name is kept apart from them. Nothing after the equals sign is a valid, empty value.
    EXPECT_EQ(parsed.params, (std::vector<Param>{{"player_amount", "3"},
                                                 {"rounds_rank_bonus_score", "round1:1>2"},
                                                 {"empty", ""}}));
    EXPECT_EQ(parsed.paramsFile, "p.json");
    EXPECT_EQ(parsed.randomValuesFile, "v.txt");
    EXPECT_EQ(parsed.human, SimHuman::Replay);
    EXPECT_EQ(parsed.replayFile, "r.jsonl");
    // Both fractions, 12.5 and 2.5, are exact in binary, so comparing them with == is sound.
    EXPECT_EQ(parsed.elapsedSeconds, 12.5);
    EXPECT_TRUE(parsed.trace && parsed.summary && parsed.pretty && parsed.verbose);
    EXPECT_EQ(parsed.reportFile, "out.jsonl");
    // Zero is the lowest accepted --jobs value; the table of bad arguments has -1 refused.
    EXPECT_EQ(parsed.jobs, 0);
    EXPECT_EQ(parsed.agentTimeoutSeconds, 2.5);
}

TEST(SimArguments, NamesHumanPolicies) {
    struct Case {
        const char* text;
        SimHuman human;
    };
    for (const Case& c : {Case{"bot", SimHuman::Bot}, Case{"random", SimHuman::Random},
                          Case{"first", SimHuman::First}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse({"--human", c.text}).human, c.human);
    }
    // Everything after the exec: prefix is the command, spaces included. It has to arrive as one
    // argument, because a separate --fast would be read as an option of its own.
    const SimArguments agent = Parse({"--human", "exec:python3 agent.py --fast"});
    EXPECT_EQ(agent.human, SimHuman::Agent);
    EXPECT_EQ(agent.agentCommand, "python3 agent.py --fast");
}

TEST(SimArguments, BadArgumentsNameTheProblem) {
    struct Case {
        const char* name;
        std::vector<std::string_view> args;
        const char* message;
    };
    // Some cases guard against lenient parsing: 7x starts with a valid number, and nan is not
    // below 0, so a plain lower-bound test would let it through. The last seed is seed + matches -
    // 1, so 4294967295 with two matches would need 4294967296. With --matches-from, --jobs 0 is a
    // conflict just as --jobs 4 is with --verify.
    const Case cases[] = {
        {"unknown option", {"--bogus"}, "unknown option '--bogus' (see --help)"},
        {"seed not a number",
         {"--seed", "x"},
         "--seed takes a whole number from 0 to 4294967295, not 'x'"},
        {"negative seed",
         {"--seed", "-3"},
         "--seed takes a whole number from 0 to 4294967295, not '-3'"},
        {"seed too large",
         {"--seed", "4294967296"},
         "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
        {"seed with trailing text",
         {"--seed", "7x"},
         "--seed takes a whole number from 0 to 4294967295, not '7x'"},
        {"missing value", {"--seed"}, "--seed needs a value"},
        {"no matches", {"--matches", "0"}, "--matches takes a whole number of at least 1, not '0'"},
        {"seeds past the end",
         {"--seed", "4294967295", "--matches", "2"},
         "--seed 4294967295 with --matches 2 runs past the largest seed 4294967295"},
        {"param without equals",
         {"--param", "player_amount"},
         "--param takes KEY=VALUE, not 'player_amount'"},
        {"param without key", {"--param", "=3"}, "--param takes KEY=VALUE, not '=3'"},
        {"unknown human",
         {"--human", "smart"},
         "--human takes bot, random, first, replay:FILE or exec:COMMAND, not 'smart'"},
        {"replay without file",
         {"--human", "replay:"},
         "--human takes bot, random, first, replay:FILE or exec:COMMAND, not 'replay:'"},
        {"agent without command",
         {"--human", "exec:"},
         "--human takes bot, random, first, replay:FILE or exec:COMMAND, not 'exec:'"},
        {"agent time-out of zero",
         {"--agent-timeout", "0"},
         "--agent-timeout takes a number of seconds above 0, not '0'"},
        {"negative jobs", {"--jobs", "-1"}, "--jobs takes a whole number of at least 0, not '-1'"},
        {"jobs with an agent",
         {"--jobs", "2", "--human", "exec:./agent.py"},
         "--human exec: plays through one agent; run it with --jobs 1"},
        {"jobs with a match list",
         {"--jobs", "0", "--matches-from", "-"},
         "--matches-from reads one stream; run one hearts-sim per worker instead of --jobs "
         "(see the README)"},
        {"jobs with verify",
         {"--verify", "r.jsonl", "--jobs", "4"},
         "--verify runs alone; check several files at once with one hearts-sim per file "
         "instead of --jobs (see the README)"},
        {"match list with a seed",
         {"--matches-from", "m.jsonl", "--seed", "3"},
         "--matches-from gives the seeds; --seed cannot go with it"},
        {"match list with verify",
         {"--verify", "r.jsonl", "--matches-from", "-"},
         "--verify takes the seeds and the human's decisions from its file; --matches-from "
         "cannot go with it"},
        {"negative elapsed",
         {"--elapsed", "-1"},
         "--elapsed takes a number of seconds of at least 0, not '-1'"},
        {"elapsed not a number",
         {"--elapsed", "nan"},
         "--elapsed takes a number of seconds of at least 0, not 'nan'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Parse(c.args);
            // Reached only when Parse did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const SimInputError& problem) {
            // The whole message is compared, so any rewording in the parser has to be repeated in
            // the table.
            EXPECT_STREQ(problem.what(), c.message);
        }
    }
}
