/*
 * Writes parameter and random-value files, reads them back through SimInputFiles and compares the
 * values or the error text. Parameters come from one JSON object whose values are texts; random
 * values come one to a line and lie in [0, 1). Bad input is reported as a SimInputError that
 * begins with the quoted path, except for an unreadable file, whose message begins with the words
 * cannot read.
 */
#include "app/SimInputFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "SimTestFiles.h"
#include "app/SimInputError.h"

namespace {

// The message of the SimInputError `read` throws; empty when it throws none.
template <class Read>
std::string ProblemOf(Read read) {
    try {
        read();
    } catch (const SimInputError& problem) {
        return problem.what();
    }
    return "";
}

}  // namespace

TEST(SimInputFiles, MatchParametersAreTextValuesOfOneObject) {
    const std::string path = WriteTestFile(
        "params.json", R"({"player_amount": "3", "difficulty_override": "1-4", "x": ""})");
    const MatchRules rules = SimInputFiles::ReadMatchParameters(path);
    EXPECT_EQ(rules,
              (MatchRules{{"player_amount", "3"}, {"difficulty_override", "1-4"}, {"x", ""}}));
}

TEST(SimInputFiles, RandomValuesSkipBlankLinesAndSpaces) {
    // The carriage return stands for a Windows line ending; it reaches the reader because
    // WriteTestFile writes in binary mode. The value 0 is the allowed lower end of the range.
    const std::string path = WriteTestFile("values.txt", "0.5\n\n  0 \r\n0.99999\n");
    EXPECT_EQ(SimInputFiles::ReadRandomValues(path), (std::vector<float>{0.5f, 0.0f, 0.99999f}));
}

TEST(SimInputFiles, BadFilesNameTheFileAndTheProblem) {
    struct Case {
        const char* name;
        const char* contents;
        bool parameters;
        const char* message;
    };
    const Case cases[] = {
        {"parameters not JSON", "{\"a\": ", true, "is not a JSON object of match parameters"},
        {"parameters not an object", "[\"a=1\"]", true, "is not a JSON object of match parameters"},
        {"parameter not a text", R"({"player_amount": 3})", true,
         ": the value of \"player_amount\" is not a text"},
        {"value not a number", "0.5\nhalf\n", false, "' line 2: 'half' is not a number in [0, 1)"},
        {"value of one", "1\n", false, "' line 1: '1' is not a number in [0, 1)"},
        {"negative value", "0.1\n0.2\n-0.5\n", false, "' line 3: '-0.5' is not a number in [0, 1)"},
        {"two values on a line", "0.1 0.2\n", false,
         "' line 1: '0.1 0.2' is not a number in [0, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteTestFile("bad.txt", c.contents);
        const std::string problem =
            c.parameters ? ProblemOf([&] { SimInputFiles::ReadMatchParameters(path); })
                         : ProblemOf([&] { SimInputFiles::ReadRandomValues(path); });
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(problem.rfind("'" + path + "'", 0), 0u) << problem;
        EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
    }
}

TEST(SimInputFiles, MissingFileIsNamed) {
    const std::string path = std::string(std::getenv("HEARTS_DATA_DIR")) + "/none.json";
    EXPECT_EQ(ProblemOf([&] { SimInputFiles::ReadMatchParameters(path); }),
              "cannot read '" + path + "': missing or unreadable");
}
