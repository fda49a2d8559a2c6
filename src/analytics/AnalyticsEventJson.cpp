/*
 * Builds the JSON form of an event from its name and variables. The ordered JSON type keeps
 * insertion order, where the plain one would sort the keys.
 */
#include "analytics/AnalyticsEventJson.h"

#include <string>

nlohmann::ordered_json AnalyticsEventJson(std::string_view name,
                                          const std::vector<AnalyticsVar>& variables) {
    // Starts as an object so that an event without variables gives {} and not null.
    nlohmann::ordered_json vars = nlohmann::ordered_json::object();
    // The visit assigns the value held by the variant, which sets its JSON type. A repeated id
    // overwrites the earlier value but keeps its place.
    for (const AnalyticsVar& variable : variables)
        std::visit([&](const auto& value) { vars[variable.id] = value; }, variable.value);
    nlohmann::ordered_json event;
    event["event"] = std::string(name);
    event["vars"] = std::move(vars);
    return event;
}
