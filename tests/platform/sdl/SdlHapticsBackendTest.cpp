/*
 * Checks that the haptics backend reports a missing rumble device once and then ignores every
 * trigger; with a device attached the test skips itself.
 */
#include "platform/sdl/SdlHapticsBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

using platform::HapticPattern;
using platform::LogCapture;
using platform::LogLevel;
using platform::SdlHapticsBackend;

namespace {

TEST(SdlHapticsBackend, WithoutADeviceEveryPatternDoesNothing) {
    LogCapture capture;
    SdlHapticsBackend backend;
    if (backend.HasDevice())
        GTEST_SKIP() << "a rumble device is attached: " << backend.DeviceName();
    EXPECT_EQ(capture.Texts(LogLevel::Info),
              std::vector<std::string>{"SdlHaptics :: no rumble device"});
    EXPECT_TRUE(backend.DeviceName().empty());
    // Counts up to HeavyImpact as the last pattern; one added after it needs this bound moved.
    for (int pattern = 0; pattern <= static_cast<int>(HapticPattern::HeavyImpact); ++pattern)
        backend.Trigger(static_cast<HapticPattern>(pattern));
    EXPECT_EQ(capture.Lines().size(), 1u) << "triggering without a device is silent";
}

}  // namespace
