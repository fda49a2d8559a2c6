#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsVar.h"
#include "analytics/AnalyticsVarType.h"

enum class AnalyticsReportType { Once = 0, Everytime = 1 };

// One event: its wire name and the variables it carries, in order.
struct AnalyticEvn {
    std::string eventId;
    std::vector<AnalyticsVarType> evnVarDef;
    AnalyticsReportType reportType = AnalyticsReportType::Everytime;

    // Set as soon as any event has given data; a Once event gives none after that.
    static inline bool reported = false;

    // The variables evaluated now, in the definition's order; nothing for a Once event
    // once any event was reported.
    std::optional<std::vector<AnalyticsVar>> GetEventData() const;
};
