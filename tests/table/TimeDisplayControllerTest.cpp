/*
 * Checks how TimeDisplayController::Format writes the seconds left as a clock.
 */
#include "table/TimeDisplayController.h"

#include <gtest/gtest.h>

#include <string>

TEST(TimeDisplayController, ShowsWholeMinutesAndSecondsLeft) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are dropped, not rounded, so 59.9 gives 0:59, and times below zero give 0:00.
    const Case cases[] = {
        {300.0f, "5:00"}, {125.0f, "2:05"}, {59.9f, "0:59"},  {60.0f, "1:00"},
        {0.4f, "0:00"},   {-0.6f, "0:00"},  {-61.0f, "0:00"}, {3599.5f, "59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds));
        EXPECT_EQ(TimeDisplayController::Format(c.seconds), c.shown);
    }
}
