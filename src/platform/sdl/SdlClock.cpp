/*
 * Gets seconds by dividing SDL's performance counter by its frequency, and rounds sleeps to whole
 * milliseconds, so 0.0004 s becomes 0.
 */
#include "platform/sdl/SdlClock.h"

#include <SDL.h>

#include <cmath>

namespace platform {

double SdlClock::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlClock::Sleep(double seconds) {
    if (seconds > 0.0)
        SDL_Delay(static_cast<Uint32>(std::lround(seconds * 1000.0)));
}

}  // namespace platform
