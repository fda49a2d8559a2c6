/*
 * Checks how the hearts command line is read: what each option stores, what holds when it is left
 * out, which options need or rule out one another, and the exact wording of each refusal. The
 * tests hand HeartsArguments::Parse a list of words and an error string. A result that tests true
 * carries the settings, and one that tests false leaves its reason in the string. One test goes on
 * to AutoplayRules, which combines parsed match parameters with a tournament's rules and reports a
 * bad parameter file by throwing SimInputError.
 */
#include "app/hearts/HeartsArguments.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../SimTestFiles.h"
#include "app/SimInputError.h"

namespace {

TEST(HeartsArguments, HeadlessRunTakesFramesStepAndScreenshot) {
    std::string error;
    const auto parsed =
        HeartsArguments::Parse({"--headless", "--frames", "30", "--dt", "0.05", "--screenshot",
                                "out.png", "--size", "1080x1920", "--seed", "42"},
                               error);
    // ASSERT rather than EXPECT: the lines below look inside the result, so the test must stop
    // here when there is none. Parse's own message is then printed with the failure.
    ASSERT_TRUE(parsed) << error;
    EXPECT_TRUE(parsed->headless);
    EXPECT_EQ(parsed->frames, 30);
    // The text is compared as a float with a few units of rounding allowed, since 0.05 has no
    // exact binary form.
    EXPECT_FLOAT_EQ(parsed->dt, 0.05f);
    EXPECT_EQ(parsed->screenshot, "out.png");
    EXPECT_EQ(parsed->width, 1080);
    EXPECT_EQ(parsed->height, 1920);
    EXPECT_EQ(parsed->seed, 42u);
}

TEST(HeartsArguments, NoArgumentsOpenTheDefaultWindow) {
    std::string error;
    const auto parsed = HeartsArguments::Parse({}, error);
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->headless);
    EXPECT_EQ(parsed->width, 540);
    EXPECT_EQ(parsed->height, 960);
    EXPECT_FALSE(parsed->printTaps);
}

// The taps are printed for a window played by its pointer and for an autoplayed match.
TEST(HeartsArguments, PrintTapsIsAFlagOfEveryRun) {
    // The flag stands alone, then between other options, then last. In the middle row "--size"
    // follows it directly and must still be read as an option, because the flag takes no value.
    for (const std::vector<std::string_view>& args : {
             std::vector<std::string_view>{"--print-taps"},
             std::vector<std::string_view>{"--seed", "5", "--print-taps", "--size", "600x900"},
             std::vector<std::string_view>{"--headless", "--autoplay", "bot", "--print-taps"},
         }) {
        // The rows have 1, 5 and 4 words, so the count is enough to tell which one failed.
        SCOPED_TRACE(args.size());
        std::string error;
        const auto parsed = HeartsArguments::Parse(args, error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_TRUE(parsed->printTaps);
    }
}

TEST(HeartsArguments, SceneTestNamesTheScreen) {
    using SceneTest = HeartsArguments::SceneTest;
    for (const auto& [name, expected] :
         {std::pair{"intro", SceneTest::Intro}, std::pair{"pause", SceneTest::Pause},
          std::pair{"abort", SceneTest::Abort}, std::pair{"outro", SceneTest::Outro}}) {
        SCOPED_TRACE(name);
        std::string error;
        const auto parsed = HeartsArguments::Parse({"--headless", "--scene-test", name}, error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->sceneTest, expected);
    }
    std::string error;
    EXPECT_EQ(HeartsArguments::Parse({}, error)->sceneTest, SceneTest::None);
}

TEST(HeartsArguments, AutoplayTakesThePolicyAndTheMatchParameters) {
    std::string error;
    const auto parsed = HeartsArguments::Parse(
        {"--headless", "--autoplay", "random", "--seed", "7", "--param", "player_amount=3",
         "--params", "p.json", "--param", "empty=", "--report", "match.jsonl"},
        error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->autoplay, SimHuman::Random);
    using Param = std::pair<std::string, std::string>;
    // Repeated --param options add up in the order given, even with --params between them.
    // "empty=" is split at the sign into the key "empty" and an empty value, which is allowed; an
    // empty key, as in "=3", is refused in BadArgumentsSayWhatIsWrong.
    EXPECT_EQ(parsed->params, (std::vector<Param>{{"player_amount", "3"}, {"empty", ""}}));
    // Only the path is checked here: the test creates no p.json, and parsing succeeds all the
    // same.
    EXPECT_EQ(parsed->paramsFile, "p.json");
    EXPECT_EQ(parsed->reportFile, "match.jsonl");
    for (const auto& [name, expected] :
         {std::pair{"bot", SimHuman::Bot}, std::pair{"first", SimHuman::First}}) {
        SCOPED_TRACE(name);
        // A window is allowed too.
        EXPECT_EQ(HeartsArguments::Parse({"--autoplay", name}, error)->autoplay, expected);
    }
    EXPECT_FALSE(HeartsArguments::Parse({}, error)->autoplay);
}

// The match's end stops an autoplayed run; --frames, when given, still caps it.
TEST(HeartsArguments, AutoplayRunsHaveNoFrameLimitUnlessGiven) {
    struct Row {
        std::vector<std::string_view> args;
        int frames;
    };
    // The largest int stands for no limit. The last two rows give the same options in both orders:
    // if --autoplay simply set the limit when it was met, the last row would lose its 500.
    for (const Row& row : {
             Row{{"--headless"}, HeartsArguments::kDefaultFrames},
             Row{{"--headless", "--autoplay", "bot"}, std::numeric_limits<int>::max()},
             Row{{"--headless", "--autoplay", "bot", "--frames", "500"}, 500},
             Row{{"--headless", "--frames", "500", "--autoplay", "bot"}, 500},
         }) {
        std::string error;
        const auto parsed = HeartsArguments::Parse(row.args, error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->frames, row.frames);
    }
}

TEST(HeartsArguments, TournamentRunsPlayOneMatchUnlessToldHowMany) {
    std::string error;
    // The name holds a space but is one word of the argument list, so it is expected back whole.
    const auto once = HeartsArguments::Parse(
        {"--headless", "--autoplay", "bot", "--tournament", "Hard Bots"}, error);
    ASSERT_TRUE(once) << error;
    EXPECT_EQ(once->tournament, "Hard Bots");
    EXPECT_EQ(once->matches, 1);
    const auto thrice = HeartsArguments::Parse(
        {"--autoplay", "first", "--tournament", "Practice", "--matches", "3"}, error);
    ASSERT_TRUE(thrice) << error;
    EXPECT_EQ(thrice->matches, 3);
    EXPECT_FALSE(HeartsArguments::Parse({}, error)->tournament);
}

TEST(HeartsArguments, AutoplayRulesOverrideTheTournamentsAsTheSimulatorDoes) {
    const std::string paramsFile =
        WriteTestFile("params.json", R"({"player_amount": "3", "match_length": "120"})");
    std::string error;
    // --param comes before --params here, so its win over the file cannot come from being read
    // last.
    const auto parsed = HeartsArguments::Parse(
        {"--autoplay", "bot", "--param", "match_length=90", "--params", paramsFile}, error);
    ASSERT_TRUE(parsed) << error;
    // Three layers meet: the file's player_amount 3 replaces the tournament's 4, --param's
    // match_length 90 replaces the file's 120, and max_bot_error_rate 40 stays because nothing
    // else names it.
    const MatchRules tournament{{"player_amount", "4"}, {"max_bot_error_rate", "40"}};
    EXPECT_EQ(
        parsed->AutoplayRules(tournament),
        (MatchRules{{"player_amount", "3"}, {"match_length", "90"}, {"max_bot_error_rate", "40"}}));

    // The file is valid JSON but a list, not an object. Parse still succeeds; the contents are
    // refused only once AutoplayRules is called.
    const auto broken = HeartsArguments::Parse(
        {"--autoplay", "bot", "--params", WriteTestFile("broken.json", "[1, 2]")}, error);
    ASSERT_TRUE(broken) << error;
    // Caught by hand so that the message can be compared too. Returning normally reaches
    // ADD_FAILURE, and an exception of another type escapes to the test framework, which also
    // fails the test.
    try {
        broken->AutoplayRules(tournament);
        ADD_FAILURE() << "a list of numbers read as match parameters";
    } catch (const SimInputError& problem) {
        EXPECT_EQ(std::string(problem.what()),
                  "'" + *broken->paramsFile + "' is not a JSON object of match parameters");
    }
}

TEST(HeartsArguments, BadArgumentsSayWhatIsWrong) {
    struct Row {
        std::vector<std::string_view> args;
        const char* error;
    };
    // Rows that test a value of --param or --matches also give the options these need, so the
    // message can only concern the value. "nan" needs its own row because a plain check for less
    // than 0 is false for it. "0x960" has the right shape but a width of 0. "on" is refused as an
    // argument of its own, since --print-taps takes no value, and "Pause" shows that scene names
    // are case-sensitive.
    for (const Row& row : {
             Row{{"--frames"}, "--frames needs a value"},
             Row{{"--headless", "--frames", "0"},
                 "--frames takes a whole number of at least 1, not '0'"},
             Row{{"--headless", "--frames", "ten"},
                 "--frames takes a whole number of at least 1, not 'ten'"},
             Row{{"--headless", "--dt", "-1"},
                 "--dt takes a number of seconds of at least 0, not '-1'"},
             Row{{"--headless", "--dt", "nan"},
                 "--dt takes a number of seconds of at least 0, not 'nan'"},
             Row{{"--size", "540"}, "--size takes WIDTHxHEIGHT in pixels, not '540'"},
             Row{{"--size", "0x960"}, "--size takes WIDTHxHEIGHT in pixels, not '0x960'"},
             Row{{"--seed", "-3"}, "--seed takes a whole number from 0 to 4294967295, not '-3'"},
             Row{{"--screenshot", "a.png"}, "--screenshot needs --headless"},
             Row{{"--fullscreen"}, "unknown argument '--fullscreen'"},
             Row{{"--print-taps", "on"}, "unknown argument 'on'"},
             Row{{"--scene-test", "lobby"},
                 "--scene-test takes intro, pause, abort or outro, not 'lobby'"},
             Row{{"--scene-test", "Pause"},
                 "--scene-test takes intro, pause, abort or outro, not 'Pause'"},
             Row{{"--autoplay"}, "--autoplay needs a value"},
             Row{{"--autoplay", "smart"}, "--autoplay takes bot, random or first, not 'smart'"},
             Row{{"--autoplay", "replay:r.jsonl"},
                 "--autoplay takes bot, random or first, not 'replay:r.jsonl'"},
             Row{{"--autoplay", "bot", "--param", "player_amount"},
                 "--param takes KEY=VALUE, not 'player_amount'"},
             Row{{"--autoplay", "bot", "--param", "=3"}, "--param takes KEY=VALUE, not '=3'"},
             Row{{"--param", "player_amount=3"}, "--param needs --autoplay"},
             Row{{"--params", "p.json"}, "--params needs --autoplay"},
             Row{{"--headless", "--report", "match.jsonl"}, "--report needs --autoplay"},
             Row{{"--headless", "--autoplay", "bot", "--scene-test", "outro"},
                 "--scene-test plays a match of its own; --autoplay cannot go with it"},
             Row{{"--tournament", "Practice"}, "--tournament needs --autoplay"},
             Row{{"--autoplay", "bot", "--matches", "2"}, "--matches needs --tournament"},
             Row{{"--autoplay", "bot", "--tournament", "Practice", "--matches", "0"},
                 "--matches takes a whole number of at least 1, not '0'"},
             Row{{"--autoplay", "bot", "--tournament", "Practice", "--param", "match_length=9"},
                 "--param cannot go with --tournament, which plays the tournament as the lobby "
                 "offers it and keeps each match's report in results.jsonl"},
             Row{{"--autoplay", "bot", "--tournament", "Practice", "--report", "r.jsonl"},
                 "--report cannot go with --tournament, which plays the tournament as the lobby "
                 "offers it and keeps each match's report in results.jsonl"},
         }) {
        // Each row expects a different message, so the message also names the failing row.
        SCOPED_TRACE(row.error);
        std::string error;
        // EXPECT is enough here: the result is never looked into, and the message is still
        // compared when a bad line is wrongly accepted.
        EXPECT_FALSE(HeartsArguments::Parse(row.args, error));
        EXPECT_EQ(error, row.error);
    }
}

}  // namespace
