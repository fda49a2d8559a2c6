#pragma once

#include <cstdint>
#include <string>
#include <variant>

// How a backend should type a variable's value.
enum class AnalyticsVarDataType { Int = 0, Long = 1, Float = 2, Double = 3, String = 4, Boolean = 5 };

using AnalyticsValue = std::variant<int, std::int64_t, float, double, std::string, bool>;

// One named value of an event, evaluated when the event is built.
struct AnalyticsVar {
    // The wire name, such as "player_id".
    std::string id;
    AnalyticsVarDataType dataType = AnalyticsVarDataType::String;
    AnalyticsValue value;

    const std::string& GetId() const { return id; }
    const AnalyticsValue& GetValue() const { return value; }
    AnalyticsVarDataType GetDataType() const { return dataType; }
};

// The value's text form: decimal numbers, "True" or "False", a text as it is.
std::string AnalyticsValueText(const AnalyticsValue& value);
