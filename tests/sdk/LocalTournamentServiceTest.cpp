#include "sdk/LocalTournamentService.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> Draw(LocalTournamentService& service, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(service.RandomValue());
    return values;
}

}  // namespace

TEST(LocalTournamentService, SameSeedGivesTheSameSequence) {
    LocalTournamentService first(12345);
    LocalTournamentService second(12345);
    EXPECT_EQ(Draw(first, 1000), Draw(second, 1000));
}

TEST(LocalTournamentService, DifferentSeedsGiveDifferentSequences) {
    LocalTournamentService first(1);
    LocalTournamentService second(2);
    EXPECT_NE(Draw(first, 10), Draw(second, 10));
}

// Pinned so that any change to the generator or the formula shows up here: a change
// would deal every entrant of a tournament different cards from the real service.
// Hand check of the first value: mt19937(1) first yields 1791095845;
// 1791095845 >> 8 = 6996468 (6996468 * 256 = 1791095808, remainder 37);
// 6996468 / 2^24 = 0.41702199; 0.41702199 * 52 = 21.685 -> 21.
TEST(LocalTournamentService, SeedOneGivesThePinnedValues) {
    LocalTournamentService values(1);
    EXPECT_EQ(values.RandomValue(), 6996468 * 0x1p-24f);
    EXPECT_EQ(values.RandomValue(), 16729984 * 0x1p-24f);
    EXPECT_EQ(values.RandomValue(), 12085039 * 0x1p-24f);

    LocalTournamentService ranges(1);
    EXPECT_EQ(ranges.RandomRange(0, 52), 21);
    EXPECT_EQ(ranges.RandomRange(0, 52), 51);
    EXPECT_EQ(ranges.RandomRange(0, 52), 37);
    EXPECT_EQ(ranges.RandomRange(0, 52), 48);
    EXPECT_EQ(ranges.RandomRange(0, 52), 0);
}

TEST(LocalTournamentService, RangeConsumesOneValue) {
    LocalTournamentService ranges(99);
    LocalTournamentService values(99);
    ranges.RandomRange(0, 10);
    values.RandomValue();
    EXPECT_EQ(ranges.RandomValue(), values.RandomValue());
}
