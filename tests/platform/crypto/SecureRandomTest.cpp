/*
 * Two zeroed 32-byte arrays are filled in turn and must differ from each other and from all zeros.
 */
#include "platform/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <array>

TEST(SecureRandom, TwoFillsOfAKeyDiffer) {
    std::array<std::uint8_t, 32> first{};
    std::array<std::uint8_t, 32> second{};
    ASSERT_TRUE(platform::SecureRandom::Fill(first));
    ASSERT_TRUE(platform::SecureRandom::Fill(second));
    EXPECT_NE(first, second);
    EXPECT_NE(first, decltype(first){}) << "left as zeros";
}
