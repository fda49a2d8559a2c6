/*
 * Turns an event's list of variable types into values at the moment of the call, or refuses when
 * the event must not be reported again.
 */
#include "analytics/AnalyticEvn.h"

#include "analytics/AnalyticsVarFactory.h"

std::optional<std::vector<AnalyticsVar>> AnalyticEvn::GetEventData() const {
    if (reportType == AnalyticsReportType::Once && reported)
        return std::nullopt;
    reported = true;
    std::vector<AnalyticsVar> variables;
    variables.reserve(evnVarDef.size());
    for (AnalyticsVarType type : evnVarDef) {
        // A type for which the factory gives no variable is left out, so the result can be shorter
        // than the definition, even empty, and still count as an event.
        if (auto variable = AnalyticsVarFactory::GetAnalyticsVar(type))
            variables.push_back(std::move(*variable));
    }
    return variables;
}
