#include "sdk/TournamentRandomFormula.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The largest value a draw can give: 24 bits all set.
constexpr float kLargestValue = 0xFFFFFFp-24f;

}  // namespace

TEST(TournamentRandomFormula, ValueKeepsTheTop24BitsBelowOne) {
    EXPECT_EQ(TournamentRandomFormula::ValueFromBits(0u), 0.0f);
    EXPECT_EQ(TournamentRandomFormula::ValueFromBits(0xFFu), 0.0f);
    EXPECT_EQ(TournamentRandomFormula::ValueFromBits(0x80000000u), 0.5f);
    EXPECT_EQ(TournamentRandomFormula::ValueFromBits(0xFFFFFFFFu), kLargestValue);
    EXPECT_LT(kLargestValue, 1.0f);
}

TEST(TournamentRandomFormula, RangeTruncatesTheSinglePrecisionProduct) {
    struct Case {
        const char* name;
        float value;
        int min;
        int max;
        int expected;
    };
    const Case cases[] = {
        {"zero gives min", 0.0f, 3, 10, 3},
        {"largest value gives max - 1", kLargestValue, 0, 52, 51},
        {"largest value on a one-wide range", kLargestValue, 7, 8, 7},
        {"truncates, not rounds", 0.99f, 0, 2, 1},
        {"offset from min", 0.5f, 10, 20, 15},
        // 13726813 * 11 = 9 * 2^24 - 1: the product is just under 9, which a double
        // keeps (giving 8) and a float rounds to 9.
        {"product rounded in float", 13726813 * 0x1p-24f, 0, 11, 9},
        {"empty range gives min", 0.7f, 4, 4, 4},
        {"negative bounds", 0.5f, -10, -2, -6},
        // The span 2^32 - 1 rounds to 2^32 in float; the product is 2^32 - 256.
        {"whole int range does not overflow", kLargestValue, INT_MIN, INT_MAX, INT_MAX - 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TournamentRandomFormula::RangeFromValue(c.value, c.min, c.max), c.expected);
    }
}
