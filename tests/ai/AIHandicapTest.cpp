/*
 * Checks how a bot's mistakes are planned and then used up play by play. Scripted values replace
 * the random draws, so the error rate, the number of mistakes, their places and the draws taken
 * can be compared exactly. The scripted service must be in scope before a handicap is built,
 * because the constructor takes all its draws at once.
 */
#include "ai/AIHandicap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "support/NamedCase.h"

namespace {

// The weakness draw first, then zeros for the shuffle: exactly the draws one bot takes.
std::vector<float> OneBotDraws(float weaknessValue, int plays) {
    std::vector<float> values(static_cast<std::size_t>(1 + plays), 0.0f);
    values.front() = weaknessValue;
    return values;
}

// Both rates are percentages: maxErrorRate is the ceiling that the weakness scales, and
// expectedRate is the result.
struct PlanCase {
    const char* name;
    int minIntelligence;
    int maxIntelligence;
    int plays;
    float maxErrorRate;
    float weaknessValue;
    float expectedRate;
    int expectedMistakes;
};
using testsupport::PrintTo;

class AIHandicapPlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(AIHandicapPlanTest, PlansTheErrorRateAndMistakeCount) {
    const PlanCase& row = GetParam();
    ScriptedTournamentService service(OneBotDraws(row.weaknessValue, row.plays));
    TournamentServiceScope scope(service);

    AIHandicap handicap(row.minIntelligence, row.maxIntelligence, row.plays, row.maxErrorRate);

    EXPECT_FLOAT_EQ(handicap.PossibilityOfMakingAMistake(), row.expectedRate);
    EXPECT_EQ(handicap.Mistakes().size(), static_cast<std::size_t>(row.plays));
    EXPECT_EQ(std::count(handicap.Mistakes().begin(), handicap.Mistakes().end(), true),
              row.expectedMistakes);
    // The weakness draw is taken even where the row ignores its value. A different count would
    // shift the values that later bots receive.
    EXPECT_EQ(service.DrawCount(), static_cast<std::size_t>(1 + row.plays));
}

// The weakness is a whole number from 10 - max up to, but not including, 10 - min, and ten means
// the full ceiling. For 1 to 4, a draw of 0.9 gives 6 + floor(0.9 * 3) = 8, so 80 percent. Mistake
// counts are cut, not rounded: 30 percent of 39 is 11.7 and plans 11.
INSTANTIATE_TEST_SUITE_P(
    AIHandicap, AIHandicapPlanTest,
    testing::Values(
        PlanCase{"StrongestBotsNeverErr", 10, 10, 39, 100.0f, 0.5f, 0.0f, 0},
        PlanCase{"WeakRangeLowestDraw", 1, 4, 39, 100.0f, 0.0f, 60.0f, 23},
        PlanCase{"WeakRangeMiddleDraw", 1, 4, 39, 100.0f, 0.4f, 70.0f, 27},
        PlanCase{"WeakRangeHighestDraw", 1, 4, 39, 100.0f, 0.9f, 80.0f, 31},
        PlanCase{"CeilingScalesTheRate", 1, 4, 39, 50.0f, 0.0f, 30.0f, 11},
        PlanCase{"TwoRoundsPlanTwentySixPlays", 1, 4, 26, 100.0f, 0.4f, 70.0f, 18},
        PlanCase{"FullRateErrsOnEveryPlay", 0, 0, 39, 100.0f, 0.3f, 100.0f, 39},
        PlanCase{"EqualIntelligencesIgnoreTheDraw", 5, 5, 39, 100.0f, 0.99f, 50.0f, 19},
        PlanCase{"IntelligenceAboveTenClampsToNoErrors", 11, 12, 39, 100.0f, 0.0f, 0.0f, 0},
        PlanCase{"IntelligenceBelowZeroClampsToTheCeiling", -5, -3, 39, 40.0f, 0.0f, 40.0f, 15},
        PlanCase{"NoPlaysGiveAnEmptyPlan", 1, 4, 0, 100.0f, 0.0f, 60.0f, 0}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST(AIHandicap, AllZeroGeneratorPutsEveryMistakeFirst) {
    ScriptedTournamentService service(std::vector<float>(1 + 39, 0.0f));
    TournamentServiceScope scope(service);

    AIHandicap handicap(1, 4, 39, 100.0f);

    // a = 10 - 4 = 6: 60 percent, 23 mistakes; the all-zero shuffle swaps each entry with itself.
    std::vector<bool> expected(39, false);
    std::fill_n(expected.begin(), 23, true);
    EXPECT_EQ(handicap.Mistakes(), expected);
    // Each call uses up one entry in plan order, so plays 0 to 22 err and plays 23 to 38 do not.
    for (int play = 0; play < 39; ++play) {
        SCOPED_TRACE(play);
        EXPECT_EQ(handicap.AmIGoingToCommitAMistake(), play < 23);
    }
}

TEST(AIHandicap, WeaknessIsDrawnBeforeTheShuffle) {
    // 50 percent of 3 plays: one mistake, planned first. The first value is the
    // weakness draw (ignored by equal intelligences); 0.7 then moves the mistake
    // from the first play to the last.
    ScriptedTournamentService service({0.0f, 0.7f, 0.0f, 0.0f});
    TournamentServiceScope scope(service);

    AIHandicap handicap(0, 0, 3, 50.0f);

    // The plan starts as true, false, false, and 0.7 swaps the first entry with index floor(0.7 *
    // 3) = 2. Were the shuffle to draw first, it would spend the 0.0 on that entry and the mistake
    // would stay in front.
    EXPECT_EQ(handicap.Mistakes(), (std::vector<bool>{false, false, true}));
}

TEST(AIHandicap, BotsInSeatOrderEachTakeOnePlusTheirPlays) {
    // Holds 121 values for the 120 expected draws, so one surplus draw still finds a value and
    // shows up in the count.
    ScriptedTournamentService service(std::vector<float>(3 * (1 + 39) + 1, 0.5f));
    TournamentServiceScope scope(service);

    for (int seat = 1; seat <= 3; ++seat) {
        AIHandicap handicap(1, 4, 39, 100.0f);
        EXPECT_EQ(service.DrawCount(), static_cast<std::size_t>(seat * (1 + 39)));
    }
}

TEST(AIHandicap, PlaysPastThePlanLogAndPlayWithoutAMistake) {
    ScriptedTournamentService service(std::vector<float>(1 + 2, 0.0f));
    TournamentServiceScope scope(service);
    // Full weakness at a ceiling of 100 makes both planned plays mistakes, so a false can only
    // come from running past the plan.
    AIHandicap handicap(0, 0, 2, 100.0f);
    platform::LogCapture log;

    EXPECT_TRUE(handicap.AmIGoingToCommitAMistake());
    EXPECT_TRUE(handicap.AmIGoingToCommitAMistake());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(handicap.AmIGoingToCommitAMistake());
    EXPECT_FALSE(handicap.AmIGoingToCommitAMistake());

    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"[AI] Ran out of mistake buffer",
                                        "[AI] Ran out of mistake buffer"}));
    // One weakness draw and two for the shuffle: asking past the end of the plan takes no further
    // draw.
    EXPECT_EQ(service.DrawCount(), 3u);
}

TEST(AIHandicap, EmptyPlanLogsOnTheFirstPlay) {
    // With no plays to shuffle, the weakness draw is the only one needed.
    ScriptedTournamentService service({0.0f});
    TournamentServiceScope scope(service);
    AIHandicap handicap(0, 0, 0, 100.0f);
    platform::LogCapture log;

    EXPECT_FALSE(handicap.AmIGoingToCommitAMistake());

    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"[AI] Ran out of mistake buffer"}));
}

}  // namespace
