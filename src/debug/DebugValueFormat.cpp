#include "debug/DebugValueFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace DebugValueFormat {

std::string Plain(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string Fixed(float value, int decimals) {
    // Halves round away from zero (1.125 gives "1.13"), as the menu's labels always did;
    // printf alone would round the binary value to even.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    std::array<char, 48> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, rounded);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace DebugValueFormat
