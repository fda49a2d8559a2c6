/*
 * Checks that a scripted service hands out its listed values one per draw, whether the draw asks
 * for a value or for a range, and that a draw past the end is logged, throws and is not counted.
 */
#include "sdk/ScriptedTournamentService.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"

using platform::LogCapture;
using platform::LogLevel;

TEST(ScriptedTournamentService, ReplaysTheValuesInOrderAndCountsDraws) {
    ScriptedTournamentService service({0.25f, 0.0f, 0.75f});
    EXPECT_EQ(service.RandomValue(), 0.25f);
    EXPECT_EQ(service.RandomRange(5, 9), 5);
    // 0.75 * 4 = 3, so the draw gives 3; the upper bound 4 is never reached.
    EXPECT_EQ(service.RandomRange(0, 4), 3);
    EXPECT_EQ(service.DrawCount(), 3u);
}

TEST(ScriptedTournamentService, RunningOutLogsAndThrowsNamingTheScriptLength) {
    ScriptedTournamentService service({0.5f, 0.5f});
    service.RandomValue();
    service.RandomValue();
    LogCapture capture;
    const std::string expected =
        "ScriptedTournamentService: the script ran out after 2 values; the code drew more "
        "often than the test scripted";
    try {
        service.RandomValue();
        FAIL() << "expected the third draw to throw";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(error.what(), expected);
    }
    EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{expected});
    EXPECT_EQ(service.DrawCount(), 2u);
}
