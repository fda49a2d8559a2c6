/*
 * Tests a map that iterates in the order keys were first inserted and reports absent keys by a
 * null Find or a throwing At.
 */
#include "engine/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Keys(const InsertionOrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

TEST(InsertionOrderedMap, IteratesInInsertionOrderAndReplacesInPlace) {
    InsertionOrderedMap<std::string, int> map;
    map.Set("west", 1);
    map.Set("north", 2);
    map.Set("east", 3);
    // Replacing the value leaves "north" second and the size at three; removing and inserting
    // again would put it last.
    map.Set("north", 20);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"west", "north", "east"}));
    EXPECT_EQ(map.At("north"), 20);
    EXPECT_EQ(map.Size(), 3u);
}

TEST(InsertionOrderedMap, AbsentKeysAreNullOrThrow) {
    InsertionOrderedMap<const int*, int> map;
    const int seat = 0;
    // Both integers are 0 but have different addresses. Pointer keys are compared by address, so
    // the second one must not be found.
    const int otherSeat = 0;
    map.Set(&seat, 7);
    EXPECT_EQ(map.Find(&otherSeat), nullptr);
    EXPECT_FALSE(map.Contains(&otherSeat));
    EXPECT_THROW(map.At(&otherSeat), std::out_of_range);
    ASSERT_NE(map.Find(&seat), nullptr);
    EXPECT_EQ(*map.Find(&seat), 7);
}
