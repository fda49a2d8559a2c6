#pragma once

#include <string_view>

#include "services/UtilityLogging.h"

// The cross-promotion's own log lines ("VANTOR :: xPromo :: ..."), on one switch.
namespace xPromoLog {

inline Utility::ConditionalDebug DEBUG_XPROMO{true, "xPromo"};

inline void Manager(std::string_view message) {
    Utility::ConditionalDebugLog(DEBUG_XPROMO, message);
}

}  // namespace xPromoLog
