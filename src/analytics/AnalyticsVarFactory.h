#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/AnalyticsVar.h"
#include "analytics/AnalyticsVarType.h"

// Makes each variable with its value at the moment of the call, from the tournament
// service, the tracking manager, the match's controllers, the machine and the
// cross-promotion. A tournament call that fails gives "Unknown".
class AnalyticsVarFactory {
public:
    // Nothing for a value without a variable.
    static std::optional<AnalyticsVar> GetAnalyticsVar(AnalyticsVarType type);

    // Made on first use and kept for the whole run.
    static const std::string& SessionId();
    // "DeveloperBuild" for local builds (build number "0"), "Store" for stamped ones.
    static std::string InstallModeName();
    // The country of a locale text such as "fr_CA.UTF-8" ("CA"); "Unknown" without one.
    static std::string CountryOfLocale(std::string_view locale);
    // "v" + version, or "v" + version + "_" + its first line + "_a" when the build-number
    // text has exactly two lines.
    static std::string ClientVersion(std::string_view version,
                                     const std::optional<std::string>& buildNumberText);
};
