#include "services/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(NumberFormat, FormatN0GroupsThousands) {
    struct Case {
        long long value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-2500, "-2,500"},
        {1234567, "1,234,567"},
        {-100000, "-100,000"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(Utility::FormatN0(c.value), c.expected);
    }
}
