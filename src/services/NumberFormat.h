#pragma once

#include <string>

namespace Utility {

// A whole number with the current language's thousands separators and no decimals ("N0"):
// 1234567 -> "1,234,567" in en-US, "1.234.567" in de-DE and es-ES, "1 234 567" (narrow
// no-break spaces) in fr-FR.
std::string FormatN0(long long value);
// FormatN0 with a "+" before a gain: "+1,250", "-25", "0".
std::string FormatSigned(long long value);

}  // namespace Utility
