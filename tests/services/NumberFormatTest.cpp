/*
 * Formats whole numbers under several languages by switching the shared localization before each
 * value. Preferences are cleared and localization restarted on both sides, so no language choice
 * leaks in or out.
 */
#include "services/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../platform/core/ScopedEnvironmentVariable.h"
#include "platform/core/PlayerPrefs.h"
#include "services/localization/ZellUILocalization.h"

TEST(NumberFormat, FormatN0GroupsThousandsAsTheCurrentLanguageDoes) {
    struct Case {
        const char* language;
        long long value;
        std::string expected;
    };
    const std::string narrow = "\u202f";
    // LLONG_MIN has no positive counterpart in long long, so code that negated it before grouping
    // would overflow. French groups with a narrow no-break space.
    const Case cases[] = {
        {"en-US", 0, "0"},
        {"en-US", 999, "999"},
        {"en-US", 1000, "1,000"},
        {"en-US", -2500, "-2,500"},
        {"en-US", 1234567, "1,234,567"},
        {"en-US", LLONG_MIN, "-9,223,372,036,854,775,808"},
        {"de-DE", -100000, "-100.000"},
        {"es-ES", 1000, "1.000"},
        {"fr-FR", 1234567, "1" + narrow + "234" + narrow + "567"},
    };
    // Pinned so that the machine's own locale has no say.
    const ScopedEnvironmentVariable locale("LC_ALL", "en_US.UTF-8");
    platform::PlayerPrefs::DeleteAll();
    ZellUILocalization::Restart();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.value));
        ZellUILocalization::Instance().SetCurrentLanguage(c.language);
        EXPECT_EQ(Utility::FormatN0(c.value), c.expected);
    }
    ZellUILocalization::Restart();
    platform::PlayerPrefs::DeleteAll();
}
