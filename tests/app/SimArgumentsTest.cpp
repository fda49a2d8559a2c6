#include "app/SimArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SimArguments, AcceptsSeedAndHelp) {
    struct Case {
        const char* name;
        std::vector<std::string_view> args;
        std::uint32_t seed;
        bool help;
    };
    const Case cases[] = {
        {"defaults", {}, 1, false},
        {"seed", {"--seed", "7"}, 7, false},
        {"zero seed", {"--seed", "0"}, 0, false},
        {"largest seed", {"--seed", "4294967295"}, 4294967295u, false},
        {"last seed wins", {"--seed", "3", "--seed", "9"}, 9, false},
        {"help", {"--help"}, 1, true},
        {"short help", {"-h"}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto parsed = SimArguments::Parse(c.args, error);
        ASSERT_TRUE(parsed.has_value()) << error;
        EXPECT_EQ(parsed->seed, c.seed);
        EXPECT_EQ(parsed->showHelp, c.help);
    }
}

TEST(SimArguments, RejectsBadArgumentsSayingWhy) {
    struct Case {
        const char* name;
        std::vector<std::string_view> args;
        const char* error;
    };
    const Case cases[] = {
        {"unknown flag", {"--matches", "3"}, "unknown argument '--matches'"},
        {"missing value", {"--seed"}, "--seed needs a value"},
        {"not a number",
         {"--seed", "seven"},
         "--seed takes a whole number from 0 to 4294967295, not 'seven'"},
        {"trailing junk",
         {"--seed", "7x"},
         "--seed takes a whole number from 0 to 4294967295, not '7x'"},
        {"negative",
         {"--seed", "-1"},
         "--seed takes a whole number from 0 to 4294967295, not '-1'"},
        {"too large",
         {"--seed", "4294967296"},
         "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
        {"empty", {"--seed", ""}, "--seed takes a whole number from 0 to 4294967295, not ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(SimArguments::Parse(c.args, error).has_value());
        EXPECT_EQ(error, c.error);
    }
}
