/*
 * Checks the conversion between enum values and their names, driven by a table that a
 * specialisation of EnumNames supplies for a small test enum.
 */
#include "services/UtilityEnum.h"

#include <gtest/gtest.h>

namespace {
// The gaps between the values show that names are found by value, not by position, and leave 5
// without a name.
enum class Shape { eNone = 0, eCircle = 3, eSquare = 7 };
}  // namespace

template <>
struct EnumNames<Shape> {
    static constexpr std::pair<Shape, std::string_view> entries[] = {
        {Shape::eNone, "eNone"},
        {Shape::eCircle, "eCircle"},
        {Shape::eSquare, "eSquare"},
    };
};

TEST(UtilityEnum, StringToEnumMatchesWholeNamesExactly) {
    struct Case {
        const char* text;
        Shape expected;
    };
    const Case cases[] = {
        {"eCircle", Shape::eCircle}, {"eSquare", Shape::eSquare}, {"eNone", Shape::eNone},
        {"ecircle", Shape::eNone},   {"eCircle ", Shape::eNone},  {"eCirc", Shape::eNone},
        {"3", Shape::eNone},         {"", Shape::eNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utility::StringToEnum(c.text, Shape::eNone), c.expected);
    }
    // A failed lookup returns the caller's fallback, not a fixed first entry.
    EXPECT_EQ(Utility::StringToEnum("unknown", Shape::eSquare), Shape::eSquare);
}

TEST(UtilityEnum, EnumToStringGivesTheNameOrNothing) {
    static_assert(Utility::EnumToString(Shape::eSquare) == "eSquare");
    EXPECT_EQ(Utility::EnumToString(static_cast<Shape>(5)), "");
}
