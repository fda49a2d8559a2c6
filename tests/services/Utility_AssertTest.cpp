/*
 * Checks what Utility_Assert writes when a check holds or fails, on plain values, pointers and
 * collections without a scene. Two kinds of line appear: "about to fail", which needs both global
 * switches on, and "failed", written as an error when kDevelopmentChecks is on. The tests read
 * these lines from a LogCapture owned by the fixture, and TearDown resets the switches so that no
 * test inherits them from another.
 */
#include "services/Utility_Assert.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "services/GlobalSettings.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

class Utility_AssertTest : public testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so the global switches are reset in that
    // case too.
    void TearDown() override {
        GlobalSettings::RestoreShippingValues();
        Utility_Assert::prelog_assert_message = false;
    }
    // Fail's lines are written only with both switches on.
    static void ShowFailMessages() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        Utility_Assert::prelog_assert_message = true;
    }
    LogCapture capture;
};

}  // namespace

TEST_F(Utility_AssertTest, FailWritesOnlyWhenPreloggingAndDebugLogsAreOn) {
    // The switches go on one at a time: with neither on, or with debug logs alone, nothing may be
    // written, and only the third call meets both conditions.
    Utility_Assert::Fail("hidden");
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    Utility_Assert::Fail("still hidden");
    Utility_Assert::prelog_assert_message = true;
    Utility_Assert::Fail("shown");
    Utility_Assert::Unconditional("also shown");
    EXPECT_EQ(capture.AllTexts(),
              (std::vector<std::string>{"Utility_Assert about to fail : shown",
                                        "Utility_Assert about to fail : also shown"}));
    // Both messages are at Info level; they announce a failure and are not the error itself.
    EXPECT_EQ(capture.Texts(LogLevel::Info).size(), 2u);
}

TEST_F(Utility_AssertTest, NotNullOrMissingAnswersAndFailsForNull) {
    ShowFailMessages();
    const int value = 3;
    EXPECT_TRUE(Utility_Assert::NotNullOrMissing(&value, "value"));
    // The check returns its answer as well as writing a line, so the caller gets false and
    // execution goes on.
    EXPECT_FALSE(Utility_Assert::NotNullOrMissing(nullptr, "the deck"));
    EXPECT_EQ(capture.AllTexts(),
              std::vector<std::string>{
                  "Utility_Assert about to fail : Null object where expected value : the deck"});
}

TEST_F(Utility_AssertTest, CollectionNullCheckLooksAtEveryPointerElement) {
    ShowFailMessages();
    const int a = 1;
    // Two nulls must give two lines, which shows that the check does not stop at the first.
    const std::vector<const int*> raw{&a, nullptr, nullptr};
    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(2));
    owned.push_back(nullptr);
    Utility_Assert::CollectionNoNullOrMissingValues(raw, "raw");
    Utility_Assert::CollectionNoNullOrMissingValues(owned, "owned");
    // Elements that are not pointers cannot be null, so a list of zeros passes and adds no line to
    // the expected ones.
    Utility_Assert::CollectionNoNullOrMissingValues(std::vector<int>{0, 0},
                                                    "values are never null");
    const std::string prefix = "Utility_Assert about to fail : Null object where expected value : ";
    EXPECT_EQ(capture.AllTexts(), (std::vector<std::string>{prefix + "In collection : raw",
                                                            prefix + "In collection : raw",
                                                            prefix + "In collection : owned"}));
}

TEST_F(Utility_AssertTest, ChecksThatHoldWriteNothing) {
    // Messages are switched on first, so an empty log at the end means that no check failed and
    // not that the output was hidden.
    ShowFailMessages();
    const int a = 1;
    const int b = 2;
    // Both ends of the range belong to it, so 0 and 3 pass for [0, 3].
    Utility_Assert::IntWithinRange(0, 0, 3, "low edge");
    Utility_Assert::IntWithinRange(3, 0, 3, "high edge");
    Utility_Assert::NonEmptyNoWhitespaceIssues("Las Vegas", "name");
    Utility_Assert::NoSpaces("LasVegas", "name");
    // Digits, underscores and hyphens have no case and pass both letter checks.
    Utility_Assert::AllLowercase("las_vegas-2", "name");
    Utility_Assert::AllUppercase("LAS_VEGAS-2", "name");
    Utility_Assert::NotNullOrMissingOrEmpty("x", "name");
    Utility_Assert::CollectionAtLeastExpectedSize(std::vector<int>{1, 2}, 2, "list");
    Utility_Assert::CollectionExpectedSizeAndNoNullOrMissingOrDuplicateValues(
        std::vector<const int*>{&a, &b}, 2, "list");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(Utility_AssertTest, FailedChecksWriteAnErrorInDevelopmentBuildsOnly) {
    const int a = 1;
    struct Case {
        std::function<void()> check;
        const char* line;
    };
    // The range cases lie one step outside either end of [0, 3]. ShowFailMessages is not called in
    // this test, so the "about to fail" lines stay out and the error line is all that is expected.
    const Case cases[] = {
        {[] { Utility_Assert::IntWithinRange(4, 0, 3, "seat"); }, "4 outside [0, 3] : seat"},
        {[] { Utility_Assert::IntWithinRange(-1, 0, 3, "seat"); }, "-1 outside [0, 3] : seat"},
        {[] { Utility_Assert::NonEmptyNoWhitespaceIssues("", "name"); }, "empty text : name"},
        {[] { Utility_Assert::NonEmptyNoWhitespaceIssues("a  b", "name"); },
         "stray spaces in 'a  b' : name"},
        {[] { Utility_Assert::NonEmptyNoWhitespaceIssues(" a", "name"); },
         "stray spaces in ' a' : name"},
        {[] { Utility_Assert::NoSpaces("a b", "key"); }, "spaces in 'a b' : key"},
        {[] { Utility_Assert::AllLowercase("aB", "key"); }, "uppercase letters in 'aB' : key"},
        {[] { Utility_Assert::AllUppercase("Ab", "key"); }, "lowercase letters in 'Ab' : key"},
        {[] { Utility_Assert::NotNullOrMissingOrEmpty("", "id"); }, "empty text : id"},
        {[] { Utility_Assert::CollectionAtLeastExpectedSize(std::set<int>{1}, 2, "hand"); },
         "collection of 1 entries, expected at least 2 : hand"},
        {[] {
             Utility_Assert::CollectionExpectedSize(std::vector<int>{1, 2, 3}, 2, "hand");
         },
         "collection of 3 entries, expected 2 : hand"},
        {[] {
             Utility_Assert::CollectionNoDuplicateValues(std::vector<int>{1, 2, 1}, "hand");
         },
         "collection with a duplicate value : hand"},
        {[&a] {
             // The size is right and neither pointer is null, so only the duplicate part of the
             // combined check can fail. Pointers are compared by address, and both are the address
             // of a.
             Utility_Assert::CollectionExpectedSizeAndNoNullOrMissingOrDuplicateValues(
                 std::vector<const int*>{&a, &a}, 2, "trick");
         },
         "collection with a duplicate value : trick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The capture is shared by the whole loop, so it is emptied first to leave only the lines
        // of this case.
        capture.Clear();
        c.check();
        const std::vector<std::string> expected =
            Utility_Assert::kDevelopmentChecks
                ? std::vector<std::string>{std::string("Utility_Assert failed : ") + c.line}
                : std::vector<std::string>{};
        // Comparing all lines and then only the errors shows that the single line written is at
        // Error level and that nothing else came with it.
        EXPECT_EQ(capture.AllTexts(), expected);
        EXPECT_EQ(capture.Texts(LogLevel::Error), expected);
    }
}
