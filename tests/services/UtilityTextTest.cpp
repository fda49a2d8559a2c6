/*
 * Checks how stray spaces are removed from text and when that is reported. The cleaning is tested
 * by itself first; the later tests capture the log to see that a changed text leaves a line and an
 * unchanged or missing one does not.
 */
#include "services/UtilityText.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

using platform::LogCapture;
using platform::LogLevel;

TEST(UtilityText, WithoutStraySpacesTrimsAndCollapsesRuns) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Trimming the ends also takes tabs and line breaks, while inside the text each run of spaces
    // shrinks separately, on either side of a tab.
    const Case cases[] = {
        {"  Las   Vegas  Nights ", "Las Vegas Nights"},
        {"Paris", "Paris"},
        {"\t Tokyo\r\n", "Tokyo"},
        {"a  \t  b", "a \t b"},  // inner tabs are kept, only space runs collapse
        {"     ", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utility::WithoutStraySpaces(c.text), c.expected);
    }
}

TEST(UtilityText, FixForStraySpacesReportsOnlyTextsItChanged) {
    LogCapture capture;
    EXPECT_EQ(Utility::FixForStraySpaces(std::string("Clean"), "Location name"), "Clean");
    EXPECT_TRUE(capture.Lines().empty());

    EXPECT_EQ(Utility::FixForStraySpaces(std::string(" Dirty  name"), "Location name"),
              "Dirty name");
    EXPECT_EQ(Utility::FixForStraySpaces(std::string("Logged "), "Rule value", true), "Logged");
    EXPECT_EQ(Utility::AssertOnStraySpaces(std::string("Asserted "), "Modal name"), "Asserted");
    EXPECT_EQ(Utility::FixForStraySpaces(std::string("Silent "), ""), "Silent");
    // The lines quote the text as it was before cleaning. Passing true as the third argument moves
    // the report from Warning to Info.
    EXPECT_EQ(
        capture.Texts(LogLevel::Warning),
        (std::vector<std::string>{"Location name : ' Dirty  name'", "Modal name : 'Asserted '"}));
    EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{"Rule value : 'Logged '"});
}

TEST(UtilityText, MissingTextStaysMissing) {
    LogCapture capture;
    EXPECT_EQ(Utility::FixForStraySpaces(std::optional<std::string>(), "warn"), std::nullopt);
    EXPECT_EQ(Utility::AssertOnStraySpaces(std::optional<std::string>(), "warn"), std::nullopt);
    EXPECT_EQ(Utility::FixForStraySpaces(std::optional<std::string>(" x "), "warn"), "x");
    // Only " x " was changed, so the two missing texts added no line.
    EXPECT_EQ(capture.Lines().size(), 1u);
}
