/*
 * Checks float comparison, the copying of vectors and colors with one part replaced, and the
 * making of unique identifiers. The copies are checked while compiling, the rest when the tests
 * run.
 */
#include "services/UtilityValues.h"

#include <gtest/gtest.h>

#include <limits>

#include "services/UtilityUid.h"

TEST(UtilityValues, NearlyEquals) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a, b, epsilon;
        bool expected;
    };
    // Equal values pass even with an epsilon of 0, where no difference could be below it. Two
    // infinities also need that equality test, since subtracting them gives NaN. NaN equals
    // nothing, itself included.
    const Case cases[] = {
        {1.0f, 1.0f, 0.0f, true},  {1.0f, 1.05f, 0.1f, true}, {1.05f, 1.0f, 0.1f, true},
        {1.0f, 1.5f, 0.5f, false},  // the difference must be below epsilon
        {1.0f, 2.0f, 0.5f, false}, {kInf, kInf, 0.0f, true},  {kNaN, kNaN, 1.0f, false},
        {-0.0f, 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.epsilon);
        EXPECT_EQ(Utility::NearlyEquals(c.a, c.b, c.epsilon), c.expected);
    }
}

TEST(UtilityValues, CopiesReplaceOnlyTheNamedPart) {
    constexpr platform::Vector3 v{1.0f, 2.0f, 3.0f};
    // A static_assert needs a constant expression, so these helpers must stay constexpr or the
    // file no longer compiles.
    static_assert(Utility::VectorWithNewX(v, 9.0f) == platform::Vector3{9.0f, 2.0f, 3.0f});
    static_assert(Utility::VectorWithNewY(v, 9.0f) == platform::Vector3{1.0f, 9.0f, 3.0f});
    static_assert(Utility::VectorWithNewZ(v, 9.0f) == platform::Vector3{1.0f, 2.0f, 9.0f});
    static_assert(Utility::ColorWithNewAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.0f) ==
                  platform::Color{0.1f, 0.2f, 0.3f, 0.0f});
}

TEST(UtilityUid, NewIdentifiersAreValidAndNeverTheInvalidOne) {
    EXPECT_EQ(Utility::kINVALID_UID.ToString(), "00000000-0000-0000-0000-000000000000");
    const std::string text = Utility::GetNewUIDString();
    const std::optional<platform::Guid> parsed = platform::Guid::Parse(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_NE(*parsed, Utility::kINVALID_UID);
    // Two identifiers made one after the other must differ.
    EXPECT_NE(Utility::GetNewUID(), *parsed);
}
