#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Resources.h"

// The game's splash clip and damaged copies of it, for the decoder and player tests.
namespace VideoClips {

// 30 frames at 24 a second (1.25 s), 270 × 480: the felt, the maker's name, a heart.
inline constexpr int kFrames = 30;
inline constexpr int kWidth = 270;
inline constexpr int kHeight = 480;
inline constexpr double kSeconds = 1.25;

inline std::string Splash() {
    return platform::Resources::Find("VantorSplashLogo.mp4").value_or("").string();
}

// A file in the test's data folder holding `bytes`.
inline std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(std::getenv("HEARTS_DATA_DIR")) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

// The splash's first `fraction` of bytes: a download cut short.
inline std::string Truncated(double fraction) {
    std::ifstream in(Splash(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Write(
        "truncated.mp4",
        bytes.substr(0, static_cast<std::size_t>(static_cast<double>(bytes.size()) * fraction)));
}

}  // namespace VideoClips
