#pragma once

#include <string>

namespace Utility {

// A whole number with the current language's thousands separators and no decimals ("N0"):
// 1234567 -> "1,234,567" in en-US, "1.234.567" in de-DE and es-ES, "1 234 567" (narrow
// no-break spaces) in fr-FR.
std::string FormatN0(long long value);

}  // namespace Utility
