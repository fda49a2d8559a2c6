#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One decoded picture of a video: rows of RGBA bytes, top row first, and when it shows.
struct VideoFrame {
    int width = 0;
    int height = 0;
    // Seconds from the start of the video.
    double time = 0.0;
    // How long it shows before the next one.
    double duration = 0.0;
    // width × height × 4 bytes.
    std::vector<std::uint8_t> rgba;
};

}  // namespace platform
