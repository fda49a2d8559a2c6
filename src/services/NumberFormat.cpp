/*
 * Takes the digits and separators from the localization service, so the text follows the language
 * at the time of the call; only the plus sign is added here.
 */
#include "services/NumberFormat.h"

#include "services/localization/ZellUILocalization.h"

namespace Utility {

std::string FormatN0(long long value) {
    return ZellUILocalization::Instance().FormatNumber(
        value, ZellUILocalizationNumberFormat::NumberNoDecimals);
}

std::string FormatSigned(long long value) {
    // Zero gets no sign, and a loss keeps the minus from FormatN0.
    return (value > 0 ? "+" : "") + FormatN0(value);
}

}  // namespace Utility
