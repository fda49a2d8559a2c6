#pragma once

#include <array>
#include <charconv>
#include <string>

// Seconds in the launch's log lines: the shortest text that reads back as the same float.
inline std::string SecondsText(float seconds) {
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), seconds);
    return std::string(buffer.data(), result.ptr);
}
