/*
 * Checks that identifiers are made in the version 4 text form, can be repeated from a seed, and
 * come back from text unchanged. Parsing accepts either letter case but only the exact dashed
 * layout, while output is in lowercase.
 */
#include "platform/core/Guid.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Random.h"

using platform::Guid;

TEST(Guid, NewGuidIsVersionFourInLowercaseTextForm) {
    // The third group begins with the version digit 4. The fourth begins with 8, 9, a or b,
    // because the top two bits of its first digit are fixed to 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    // The digits are random, so a single draw could match the form by luck.
    for (int i = 0; i < 50; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        SCOPED_TRACE(text);
        EXPECT_TRUE(std::regex_match(text, form));
    }
}

TEST(Guid, NewGuidsDiffer) {
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

TEST(Guid, NewGuidDrawsFromTheEngineGenerator) {
    platform::Random::InitState(7);
    const Guid first = Guid::NewGuid();
    // Setting the same seed again rewinds the generator, so the same identifier must follow.
    platform::Random::InitState(7);
    EXPECT_EQ(Guid::NewGuid(), first);
}

TEST(Guid, DefaultIsAllZero) {
    EXPECT_TRUE(Guid{}.IsZero());
    EXPECT_EQ(Guid{}.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_FALSE(Guid::NewGuid().IsZero());
}

TEST(Guid, ParseReadsBackTheTextFormInEitherCase) {
    const Guid guid = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    const std::optional<Guid> upper = Guid::Parse("0123ABCD-4567-89EF-0123-456789ABCDEF");
    ASSERT_TRUE(upper.has_value());
    EXPECT_EQ(upper->ToString(), "0123abcd-4567-89ef-0123-456789abcdef");
}

TEST(Guid, ParseRefusesMalformedText) {
    // The last entry has the right length and dashes, and fails only because a brace stands where
    // the first digit belongs.
    const char* texts[] = {
        "",
        "0123abcd456789ef0123456789abcdef",       // no dashes
        "0123abcd-4567-89ef-0123-456789abcde",    // short
        "0123abcd-4567-89ef-0123-456789abcdef0",  // long
        "0123abcd-4567-89ef-0123+456789abcdef",   // wrong separator
        "0123abcd-45-6789ef-0123-456789abcdef",   // dash moved
        "0123abcg-4567-89ef-0123-456789abcdef",   // not hex
        "{123abcd-4567-89ef-0123-456789abcdef",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Guid::Parse(text).has_value());
    }
}
