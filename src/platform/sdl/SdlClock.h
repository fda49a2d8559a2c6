#pragma once

namespace platform {

// SDL's monotonic clock, for pacing the frame loop (never for game time: frames carry
// their own step).
class SdlClock {
public:
    // Seconds since some fixed moment.
    static double Now();
    // Gives the processor back for about that long; nothing for 0 or less.
    static void Sleep(double seconds);
};

}  // namespace platform
