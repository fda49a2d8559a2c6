/*
 * Checks how a strategy holder walks its passing plan, searches its two lists, copies itself and
 * resets. The lists are held by shared pointer, while the position in the plan and the current
 * strategy belong to each object. Reset loads the first entry and GetNextPassingStrat moves on, so
 * expected values follow from counting those calls. Null and empty lists behave differently and
 * are tested apart.
 */
#include "ai/HeartAIStrategies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {

// Reset comes after both lists are assigned because it loads the first plan entry into
// CurrentPassStrat; called earlier, it would not see the plan.
HeartAIStrategies Configured(std::vector<PassStrategy> plan,
                             std::vector<TrickStrategy> tricks = {}) {
    HeartAIStrategies strategies;
    strategies.PassingStrats =
        std::make_shared<const HeartAIStrategies::PassStrategyList>(std::move(plan));
    strategies.TrickStrategies =
        std::make_shared<const HeartAIStrategies::TrickStrategyList>(std::move(tricks));
    strategies.Reset();
    return strategies;
}

TEST(HeartAIStrategies, CursorWalksThePlanAndStaysOnTheLastEntryOnceRunOut) {
    HeartAIStrategies strategies =
        Configured({PassStrategy::Pass2OfClubs, PassStrategy::PassQOfSpades});
    struct Step {
        PassStrategy current;
        bool ranOut;
    };
    // Indexed by the number of advances made so far. With two entries, one advance reaches the
    // last entry without running out; the second runs out but leaves PassQOfSpades current, and a
    // third changes nothing.
    const Step steps[] = {
        {PassStrategy::Pass2OfClubs, false},
        {PassStrategy::PassQOfSpades, false},
        {PassStrategy::PassQOfSpades, true},
        {PassStrategy::PassQOfSpades, true},
    };
    for (int call = 0; call < 4; ++call) {
        SCOPED_TRACE("after " + std::to_string(call) + " calls");
        EXPECT_EQ(strategies.CurrentPassStrat, steps[call].current);
        EXPECT_TRUE(strategies.IsCurrentPassingStrat(steps[call].current));
        EXPECT_EQ(strategies.RanOutOfPassStrategies(), steps[call].ranOut);
        strategies.GetNextPassingStrat();
    }
}

TEST(HeartAIStrategies, RanOutNeedsAPlan) {
    HeartAIStrategies empty;
    EXPECT_TRUE(empty.RanOutOfPassStrategies());
    HeartAIStrategies absent;
    // A null plan does not count as run out, even after an advance, unlike the untouched object
    // above.
    absent.PassingStrats = nullptr;
    EXPECT_FALSE(absent.RanOutOfPassStrategies());
    absent.GetNextPassingStrat();
    EXPECT_FALSE(absent.RanOutOfPassStrategies());
    EXPECT_EQ(absent.CurrentPassStrat, PassStrategy::PassRandom);
}

TEST(HeartAIStrategies, HasStrategyLooksInTheMatchingList) {
    HeartAIStrategies strategies =
        Configured({PassStrategy::LowDiamonds}, {TrickStrategy::Void, TrickStrategy::PlayLowest});
    EXPECT_TRUE(strategies.HasStrategy(TrickStrategy::Void));
    EXPECT_FALSE(strategies.HasStrategy(TrickStrategy::PlayRandom));
    EXPECT_TRUE(strategies.HasStrategy(PassStrategy::LowDiamonds));
    // Same value, other list: 3 is both LowDiamonds and PlayHighestThatLoses.
    EXPECT_FALSE(strategies.HasStrategy(TrickStrategy::PlayHighestThatLoses));

    // Null lists must answer false instead of being dereferenced.
    strategies.TrickStrategies = nullptr;
    strategies.PassingStrats = nullptr;
    EXPECT_FALSE(strategies.HasStrategy(TrickStrategy::Void));
    EXPECT_FALSE(strategies.HasStrategy(PassStrategy::LowDiamonds));
}

TEST(HeartAIStrategies, CopyToSharesTheListsAndGivesEachCopyItsOwnCursorFromTheStart) {
    HeartAIStrategies authored = Configured(
        {PassStrategy::HighDiamonds, PassStrategy::SaveLowClubs}, {TrickStrategy::PlayHighest});
    authored.PassHighest = true;
    authored.PassDefaultCardRangeHighest = true;
    // Moves the source off its first entry, so that finding HighDiamonds in a copy shows that the
    // position restarts and is not carried over.
    authored.GetNextPassingStrat();

    HeartAIStrategies first;
    HeartAIStrategies second;
    authored.CopyTo(first);
    authored.CopyTo(second);
    first.GetNextPassingStrat();
    first.GetNextPassingStrat();

    // Comparing addresses proves sharing; comparing contents would also pass for duplicated lists.
    EXPECT_EQ(first.TrickStrategies.get(), authored.TrickStrategies.get());
    EXPECT_EQ(second.PassingStrats.get(), authored.PassingStrats.get());
    EXPECT_TRUE(second.PassHighest);
    EXPECT_TRUE(second.PassDefaultCardRangeHighest);
    EXPECT_TRUE(first.RanOutOfPassStrategies());
    EXPECT_FALSE(second.RanOutOfPassStrategies());
    EXPECT_EQ(second.CurrentPassStrat, PassStrategy::HighDiamonds);
    EXPECT_EQ(authored.CurrentPassStrat, PassStrategy::SaveLowClubs);
}

TEST(HeartAIStrategies, ResetWithoutAPlanWarnsAndKeepsTheCurrentStrategy) {
    platform::LogCapture log;
    HeartAIStrategies strategies = Configured({PassStrategy::PassKAOfSpades});
    // Discards anything logged during setup, since AllTexts is compared exactly below.
    log.Clear();
    // The list is empty, not null: Reset has no entry to load, so the strategy from the earlier
    // Reset stays.
    strategies.PassingStrats = std::make_shared<HeartAIStrategies::PassStrategyList>();
    strategies.Reset();
    EXPECT_EQ(strategies.CurrentPassStrat, PassStrategy::PassKAOfSpades);
    EXPECT_TRUE(strategies.RanOutOfPassStrategies());
    EXPECT_EQ(log.AllTexts(), (std::vector<std::string>{
                                  "HeartAIStrategies :: No passing strategies configured; give the "
                                  "bots at least one"}));
}

}  // namespace
