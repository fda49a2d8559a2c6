/*
 * Gives the backends a common way to write an event to the platform log. Log hands the name and
 * variables to LogLine, which only builds the text and so can be used without a backend.
 */
#include "analytics/AnalyticsBackend.h"

#include "platform/core/Log.h"

void AnalyticsBackend::Log(std::string_view name, const std::vector<AnalyticsVar>& variables) const {
    platform::Log::Info(LogLine(name, variables));
}

std::string AnalyticsBackend::LogLine(std::string_view name,
                                      const std::vector<AnalyticsVar>& variables) {
    std::string line = "[Analytics Extended] " + std::string(name) + " vars: [";
    // The separator goes before each variable but the first, so no comma trails; an event without
    // variables ends in "vars: []".
    for (std::size_t i = 0; i < variables.size(); ++i) {
        if (i > 0)
            line += ", ";
        line += variables[i].id + "=" + AnalyticsValueText(variables[i].value);
    }
    return line + "]";
}
