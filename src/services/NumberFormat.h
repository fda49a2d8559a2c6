#pragma once

#include <string>

namespace Utility {

// A whole number with thousands separators and no decimals ("N0" in the English
// format): 1234567 -> "1,234,567", -2500 -> "-2,500".
std::string FormatN0(long long value);

}  // namespace Utility
