#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "analytics/AnalyticsVar.h"

// One event as JSON: {"event": name, "vars": {id: value, ...}} with the variables in
// their event's order and each value in its JSON type. The event file's lines and the
// collector's batches both carry this form.
nlohmann::ordered_json AnalyticsEventJson(std::string_view name,
                                          const std::vector<AnalyticsVar>& variables);
