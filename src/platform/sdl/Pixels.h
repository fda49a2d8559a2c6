#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"

namespace platform {

// A copy of rendered pixels, 8-bit RGBA, rows top to bottom.
struct Pixels {
    int width = 0;
    int height = 0;
    // width * height values of 0xAARRGGBB.
    std::vector<std::uint32_t> argb;

    // Transparent black outside the image.
    Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return {0.0f, 0.0f, 0.0f, 0.0f};
        const std::uint32_t value = argb[static_cast<std::size_t>(y) * width + x];
        const auto channel = [value](int shift) {
            return static_cast<float>((value >> shift) & 0xffu) / 255.0f;
        };
        return {channel(16), channel(8), channel(0), channel(24)};
    }
};

}  // namespace platform
