/*
 * Checks a dictionary kept as parallel lists: lookup by key, access by position, defaults for
 * missing keys, and clearing.
 */
#include "services/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(SerializableDictionary, GetFindsTheFirstEqualKeyOrGivesTheDefault) {
    SerializableDictionary<std::string, int> dictionary;
    dictionary.Add("portrait", 1);
    dictionary.Add("landscape", 2);
    dictionary.Add("portrait", 3);
    EXPECT_EQ(dictionary.Get("portrait"), 1);
    EXPECT_EQ(dictionary.Get("landscape"), 2);
    EXPECT_EQ(dictionary.Get("square"), 0);
    EXPECT_EQ(dictionary.Count(), 3u);
    // Positions follow insertion, and the duplicate keeps its own entry although Get stops at the
    // first match.
    EXPECT_EQ(dictionary.GetKey(2), "portrait");
}

TEST(SerializableDictionary, PointerValuesDefaultToNull) {
    const int value = 5;
    SerializableDictionary<int, const int*> dictionary;
    dictionary.Add(1, &value);
    EXPECT_EQ(dictionary.Get(1), &value);
    EXPECT_EQ(dictionary.Get(2), nullptr);
}

TEST(SerializableDictionary, GetKeyPastTheEndThrows) {
    SerializableDictionary<int, int> dictionary;
    dictionary.Add(1, 1);
    // With one entry only position 0 is valid.
    EXPECT_THROW(dictionary.GetKey(1), std::out_of_range);
}

TEST(SerializableDictionary, ClearEmptiesBothLists) {
    SerializableDictionary<int, int> dictionary;
    dictionary.Add(1, 10);
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0u);
    // Keys and values are separate lists, so a leftover value would pair up with the next key
    // added.
    EXPECT_TRUE(dictionary.Values.empty());
    EXPECT_EQ(dictionary.Get(1), 0);
}
