#include "services/NumberFormat.h"

#include "services/localization/ZellUILocalization.h"

namespace Utility {

std::string FormatN0(long long value) {
    return ZellUILocalization::Instance().FormatNumber(
        value, ZellUILocalizationNumberFormat::NumberNoDecimals);
}

}  // namespace Utility
