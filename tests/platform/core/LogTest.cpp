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
        EXPECT_EQ(inner.AllTexts(), std::vector<std::string>{"inner"});
    }
    platform::Log::Info("outer");
    EXPECT_EQ(outer.AllTexts(), std::vector<std::string>{"outer"});
}
