/*
 * Turns whichever type the value holds into text, with the branch picked at compile time.
 */
#include "analytics/AnalyticsVar.h"

#include <sstream>
#include <type_traits>

#include "services/UtilityLogging.h"

std::string AnalyticsValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                return Utility::BoolText(held);
            } else if constexpr (std::is_floating_point_v<T>) {
                // The stream's default format drops trailing zeros: 0.5 gives "0.5", where
                // std::to_string would give "0.500000".
                std::ostringstream text;
                text << held;
                return text.str();
            } else {
                return std::to_string(held);
            }
        },
        value);
}
