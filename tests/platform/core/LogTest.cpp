/*
 * Checks where log lines go: to the innermost LogCapture while one exists, and otherwise to
 * standard error if they reach the minimum level. Captures nest by scope, and the minimum level is
 * a setting shared by the whole process.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using platform::LogCapture;
using platform::LogLevel;

TEST(LogCapture, KeepsLinesWithTheirLevelsInOrder) {
    LogCapture capture;
    platform::Log::Info("one");
    platform::Log::Warning("two");
    platform::Log::Error("three");
    EXPECT_EQ(capture.AllTexts(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(capture.Texts(LogLevel::Warning), std::vector<std::string>{"two"});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "three"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "three"));
}

TEST(LogCapture, InnermostCaptureTakesTheLineAndOuterResumesAfterIt) {
    LogCapture outer;
    {
        LogCapture inner;
        platform::Log::Info("inner");
        // The outer capture gets no copy, which the comparison after the block confirms.
        EXPECT_EQ(inner.AllTexts(), std::vector<std::string>{"inner"});
    }
    platform::Log::Info("outer");
    EXPECT_EQ(outer.AllTexts(), std::vector<std::string>{"outer"});
}

namespace {

class LogMinimumLevel : public testing::Test {
protected:
    // The level would otherwise carry over into later tests; Info lets all three levels through
    // again.
    void TearDown() override { platform::Log::SetMinimumLevel(LogLevel::Info); }
};

}  // namespace

TEST_F(LogMinimumLevel, StandardErrorGetsOnlyLinesAtOrAboveTheMinimum) {
    struct Case {
        LogLevel minimum;
        const char* written;
    };
    const Case cases[] = {
        {LogLevel::Info, "[info] i\n[warning] w\n[error] e\n"},
        {LogLevel::Warning, "[warning] w\n[error] e\n"},
        {LogLevel::Error, "[error] e\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::Log::LevelName(c.minimum));
        platform::Log::SetMinimumLevel(c.minimum);
        EXPECT_EQ(platform::Log::IsEnabled(LogLevel::Info), c.minimum == LogLevel::Info);
        EXPECT_TRUE(platform::Log::IsEnabled(LogLevel::Error));
        // Begins only after the level is set, so the captured text is that of the three calls
        // alone. With Warning as minimum, "i" is dropped and two lines remain.
        testing::internal::CaptureStderr();
        platform::Log::Info("i");
        platform::Log::Warning("w");
        platform::Log::Error("e");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.written);
    }
}

TEST_F(LogMinimumLevel, ACaptureStillKeepsEveryLine) {
    platform::Log::SetMinimumLevel(LogLevel::Error);
    LogCapture capture;
    // A capture lifts the minimum for this query too, so callers that ask before building a line
    // still reach the capture.
    EXPECT_TRUE(platform::Log::IsEnabled(LogLevel::Info));
    platform::Log::Info("below");
    platform::Log::Error("above");
    EXPECT_EQ(capture.AllTexts(), (std::vector<std::string>{"below", "above"}));
}
