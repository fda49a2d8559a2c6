/*
 * Draws from the random helpers in Utility many times and compares what came out with what is
 * allowed to come out. The fixture seeds the engine generator before each test, so the draws
 * repeat from run to run. Coverage tests gather results in a set, where repeats vanish, so one
 * equality check shows both that no allowed value was missed and that no other value appeared. The
 * shuffle and probability tests count results instead and allow a margin.
 */
#include "services/UtilityRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "platform/core/Random.h"

namespace {

// Missing one of five equally likely values this many times in a row has practically no chance of
// happening. The margins below are fractions of this number, so changing it moves them too.
constexpr int kDraws = 2000;

// Reseeds the engine generator so each test sees the same draws every run.
class UtilityRandom : public testing::Test {
protected:
    void SetUp() override { platform::Random::InitState(12345); }
};

}  // namespace

TEST_F(UtilityRandom, RandomChoiceCoversTheWholeRangeAndNothingElse) {
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i)
        seen.insert(Utility::RandomChoice(5));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    // A bound of 1 leaves only 0 to choose; a bound of 0 leaves nothing, yet the expected answer
    // is still 0.
    EXPECT_EQ(Utility::RandomChoice(1), 0);
    EXPECT_EQ(Utility::RandomChoice(0), 0);
}

TEST_F(UtilityRandom, PickOneChoosesAmongAllItsArguments) {
    std::set<std::string> seen;
    for (int i = 0; i < kDraws; ++i)
        seen.insert(Utility::PickOne(std::string("first"), "second", "third"));
    EXPECT_EQ(seen, (std::set<std::string>{"first", "second", "third"}));
    EXPECT_EQ(Utility::PickOne(7), 7);
}

TEST_F(UtilityRandom, RandomListEntryNeverPicksAnExcludedValue) {
    const std::vector<int> list{1, 2, 3, 4};
    const std::unordered_set<int> excluded{2, 4};
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i)
        seen.insert(Utility::RandomListEntry(list, excluded).value());
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
}

TEST_F(UtilityRandom, RandomListEntryGivesNothingWhenNothingIsLeft) {
    EXPECT_EQ(Utility::RandomListEntry(std::vector<int>{}), std::nullopt);
    // One excluded 1 rules out both copies, because exclusion goes by value and not by position.
    EXPECT_EQ(Utility::RandomListEntry(std::vector<int>{1, 1}, std::vector<int>{1}), std::nullopt);
}

TEST_F(UtilityRandom, RandomListEntriesPicksDistinctValuesAndStopsWhenTheListRunsOut) {
    const std::vector<char> list{'a', 'b', 'b', 'c', 'd', 'e'};
    struct Case {
        const char* name;
        int count;
        std::set<char> excluded;
        std::size_t expectedSize;
    };
    // The expected size is the smaller of the count and the distinct values left. With 'a' and 'e'
    // excluded, 'b', 'c' and 'd' remain, so asking for 10 gives 3.
    const Case cases[] = {
        {"fewer than available", 3, {}, 3},
        {"duplicates count once", 6, {}, 5},
        {"exclusions shrink the pool", 10, {'a', 'e'}, 3},
        {"everything excluded", 2, {'a', 'b', 'c', 'd', 'e'}, 0},
        {"nothing asked", 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 50; ++round) {
            const std::vector<char> picked = Utility::RandomListEntries(list, c.count, c.excluded);
            ASSERT_EQ(picked.size(), c.expectedSize);
            const std::set<char> distinct(picked.begin(), picked.end());
            EXPECT_EQ(distinct.size(), picked.size());
            for (char value : picked)
                EXPECT_FALSE(c.excluded.contains(value)) << value;
        }
    }
}

TEST_F(UtilityRandom, RandomDictionaryEntryCoversEveryEntry) {
    EXPECT_EQ(Utility::RandomDictionaryEntry(std::map<int, int>{}), std::nullopt);
    const std::map<std::string, int> dictionary{{"a", 1}, {"b", 2}, {"c", 3}};
    std::map<std::string, int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const auto entry = Utility::RandomDictionaryEntry(dictionary);
        ASSERT_TRUE(entry.has_value());
        // Inserting a key that is already present changes nothing, so seen keeps the first pair
        // drawn for each key.
        seen.insert(*entry);
    }
    EXPECT_EQ(seen, dictionary);
}

TEST_F(UtilityRandom, ShuffleArrayGivesEveryOrderOfAPermutation) {
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < kDraws; ++i) {
        // Each round starts from the same order, so the counts describe a single shuffle and not
        // shuffles piled on one another.
        std::vector<int> values{0, 1, 2};
        Utility::ShuffleArray(values);
        ++orders[values];
    }
    // Three values have 3 * 2 * 1 = 6 orders. This is checked first because an order that never
    // came up has no entry for the loop to look at. The loop then accepts counts from 233 to 433,
    // which is 333 give or take 100.
    ASSERT_EQ(orders.size(), 6u);
    // Fisher-Yates is uniform: each of the six orders near a sixth of the draws.
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, kDraws / 6, kDraws / 20);
}

TEST_F(UtilityRandom, ShuffleArrayLeavesShortArraysAlone) {
    std::vector<int> empty;
    Utility::ShuffleArray(empty);
    std::array<int, 1> one{42};
    Utility::ShuffleArray(one);
    EXPECT_EQ(one[0], 42);
}

TEST_F(UtilityRandom, IndexArrays) {
    std::array<int, 5> ordered{};
    Utility::FillArrayWithIndexValues(ordered);
    EXPECT_EQ(ordered, (std::array<int, 5>{0, 1, 2, 3, 4}));

    std::vector<int> shuffled = Utility::NewArrayWithRandomizedIndexValues(20);
    // Sorting a copy and finding 0 to 19 proves that each index occurs exactly once, whatever
    // order the shuffle gave.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    Utility::FillArrayWithIndexValues(expected);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(shuffled, expected);

    EXPECT_TRUE(Utility::NewArrayWithRandomizedIndexValues(0).empty());
    EXPECT_TRUE(Utility::NewArrayWithRandomizedIndexValues(-3).empty());
}

TEST_F(UtilityRandom, PassRandomCheckPassesInProportion) {
    struct Case {
        float p;
        int percent;
    };
    for (const Case c : {Case{0.0f, 0}, Case{0.3f, 30}, Case{1.0f, 100}}) {
        SCOPED_TRACE(c.percent);
        int passedFloat = 0;
        int passedPercent = 0;
        for (int i = 0; i < kDraws; ++i) {
            passedFloat += Utility::PassRandomCheck(c.p) ? 1 : 0;
            passedPercent += Utility::PassRandomCheck(c.percent) ? 1 : 0;
        }
        // For 30 percent this is 600, and the margin of 80 accepts 520 to 680.
        const int expected = kDraws * c.percent / 100;
        EXPECT_NEAR(passedFloat, expected, kDraws / 25);
        EXPECT_NEAR(passedPercent, expected, kDraws / 25);
        // At 0 and 100 percent no draw may go the other way, and the margin alone would hide a few
        // that did.
        if (c.percent == 0 || c.percent == 100) {
            EXPECT_EQ(passedFloat, expected);
            EXPECT_EQ(passedPercent, expected);
        }
    }
}

TEST_F(UtilityRandom, DiceRollAddsThrowsToThePlus) {
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i)
        seen.insert(Utility::DiceRoll(2, 6, 10));
    // Two six-sided throws add 2 to 12 to the plus of 10, which gives the 11 totals from 12 to 22.
    EXPECT_EQ(*seen.begin(), 12);
    EXPECT_EQ(*seen.rbegin(), 22);
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(Utility::DiceRoll(0, 6, 4), 4);
}

TEST_F(UtilityRandom, DrawsComeFromTheEngineGenerator) {
    const std::vector<int> first = Utility::NewArrayWithRandomizedIndexValues(10);
    // Must be the same seed as in SetUp. The second array can then repeat the first only if the
    // helper takes its draws from this generator.
    platform::Random::InitState(12345);
    EXPECT_EQ(Utility::NewArrayWithRandomizedIndexValues(10), first);
}
