/*
 * Checks how a bot strategy is read from JSON and how the component that holds it behaves in a
 * scene. The parsing tests hand inline text straight to ParseStrategy and need no scene: one
 * accepted document, then a table of refused ones. The scene tests add the component to game
 * objects and look at the strategy it took, the errors it logged and which instance is current.
 */
#include "ai/BotsConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"

namespace {

TEST(BotsConfig, ParsesTheFlagsAndBothListsByName) {
    const HeartAIStrategies strategy = BotsConfig::ParseStrategy(R"({
        "PassHighest": true,
        "PassingStrats": ["PassQOfSpades", "HighDiamonds"],
        "TrickStrategies": ["Void", "PlayLowest"]})");

    EXPECT_TRUE(strategy.PassHighest);
    // A flag missing from the JSON stays false; it is not an error.
    EXPECT_FALSE(strategy.PassDefaultCardRangeHighest);
    EXPECT_EQ(*strategy.PassingStrats,
              (HeartAIStrategies::PassStrategyList{PassStrategy::PassQOfSpades,
                                                   PassStrategy::HighDiamonds}));
    EXPECT_EQ(*strategy.TrickStrategies, (HeartAIStrategies::TrickStrategyList{
                                             TrickStrategy::Void, TrickStrategy::PlayLowest}));
    EXPECT_EQ(strategy.CurrentPassStrat, PassStrategy::PassQOfSpades)
        << "the cursor starts on the first entry";
}

struct RefusedCase {
    const char* name;
    const char* json;
    // Compared with the whole exception text, so rewording a message in the parser means changing
    // the row here too.
    const char* problem;
};
using testsupport::PrintTo;

class BotsConfigRefusalTest : public testing::TestWithParam<RefusedCase> {};

// Only std::invalid_argument counts as a refusal. Any other exception leaves the body and fails
// the test, and so does a normal return, through FAIL.
TEST_P(BotsConfigRefusalTest, NamesTheProblem) {
    const RefusedCase& row = GetParam();
    try {
        BotsConfig::ParseStrategy(row.json);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), row.problem);
    }
}

// Each row breaks one rule. A missing passing plan and an empty one give the same message, while
// the unknown trick strategy row carries a valid passing plan so that the trick list is what gets
// refused. An entry that is not a string, such as 3, is reported as an unknown name '3', and the
// number 1 is not taken for true.
INSTANTIATE_TEST_SUITE_P(
    BotsConfig, BotsConfigRefusalTest,
    testing::Values(RefusedCase{"MalformedText", R"({"PassingStrats": [)", "not a JSON object"},
                    RefusedCase{"NotAnObject", R"(["PassRandom"])", "not a JSON object"},
                    RefusedCase{"NoPassingPlan", R"({"TrickStrategies": []})",
                                "'PassingStrats' needs at least one strategy"},
                    RefusedCase{"EmptyPassingPlan", R"({"PassingStrats": []})",
                                "'PassingStrats' needs at least one strategy"},
                    RefusedCase{"UnknownPassStrategy", R"({"PassingStrats": ["PassJokers"]})",
                                "'PassingStrats' names no strategy 'PassJokers'"},
                    RefusedCase{"TrickNameInThePassingPlan", R"({"PassingStrats": ["Void"]})",
                                "'PassingStrats' names no strategy 'Void'"},
                    RefusedCase{"UnknownTrickStrategy",
                                R"({"PassingStrats": ["PassRandom"], "TrickStrategies": [3]})",
                                "'TrickStrategies' names no strategy '3'"},
                    RefusedCase{"PlanNotAList", R"({"PassingStrats": "PassRandom"})",
                                "'PassingStrats' is not a list of names"},
                    RefusedCase{"FlagNotABool",
                                R"({"PassHighest": 1, "PassingStrats": ["PassRandom"]})",
                                "'PassHighest' is not true or false"}),
    testing::PrintToStringParamName());

class BotsConfigSceneTest : public testsupport::SceneTest {
protected:
    platform::LogCapture log;
};

TEST_F(BotsConfigSceneTest, TakesTheAuthoredStrategyWhenCreated) {
    const BotsConfig& config = scene.CreateGameObject("Bots").AddComponent<BotsConfig>();

    // An assertion rather than an expectation, because the next line dereferences the pointer.
    ASSERT_NE(config.GlobalStrategy().PassingStrats, nullptr);
    EXPECT_FALSE(config.GlobalStrategy().PassingStrats->empty());
    EXPECT_FALSE(config.GlobalStrategy().TrickStrategies->empty());
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
}

TEST_F(BotsConfigSceneTest, ReadsTheFileOncePerProcess) {
    const BotsConfig& first = scene.CreateGameObject("Bots").AddComponent<BotsConfig>();
    const auto lists = first.GlobalStrategy().PassingStrats;
    // The first instance must give up its place before another is added, since a second one beside
    // it is refused with an error.
    BotsConfig::Dispose();
    app.Tick(0.0f);

    const BotsConfig& second = scene.CreateGameObject("Bots again").AddComponent<BotsConfig>();

    // Compares the pointers, not the contents: reading the file again would build equal lists at
    // another address and fail here.
    EXPECT_EQ(second.GlobalStrategy().PassingStrats, lists) << "the same lists, not read again";
}

TEST_F(BotsConfigSceneTest, ASecondInstanceIsRefused) {
    BotsConfig& first = scene.CreateGameObject("Bots").AddComponent<BotsConfig>();
    scene.CreateGameObject("Other").AddComponent<BotsConfig>();

    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"Two instances of the same singleton 'Other (BotsConfig)'"});
    // The earlier instance stays current; the error names the later object, 'Other'.
    EXPECT_EQ(BotsConfig::Instance(), &first);
}

}  // namespace
