/*
 * Declares parameters and turns attribute texts into typed values. The factories wrap an optional
 * default in a ParameterValue, and Parse chooses how to read a text by _type, with ParseEnumerator
 * looking up names for both Enum and EnumList. A text that cannot be read gives nullopt and fills
 * error, which is left untouched on success.
 */
#include "platform/bt/Parameter.h"

#include <charconv>

namespace platform::bt {
namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Cuts blanks at the ends only, and gives an empty view for a text of nothing but blanks. The
// result points into the caller's text.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

Parameter::Parameter(std::string name, ParameterType type, std::vector<Enumerator> enumerators,
                     std::optional<ParameterValue> defaultValue)
    : _name(std::move(name)),
      _type(type),
      _enumerators(std::move(enumerators)),
      _defaultValue(std::move(defaultValue)) {}

Parameter Parameter::Bool(std::string name, std::optional<bool> defaultValue) {
    std::optional<ParameterValue> value;
    // Without a default the value stays empty, which is what makes the parameter required; a
    // default of false still counts as one.
    if (defaultValue)
        value = *defaultValue;
    return Parameter(std::move(name), ParameterType::Bool, {}, std::move(value));
}

Parameter Parameter::Int(std::string name, std::optional<int> defaultValue) {
    std::optional<ParameterValue> value;
    if (defaultValue)
        value = *defaultValue;
    return Parameter(std::move(name), ParameterType::Int, {}, std::move(value));
}

Parameter Parameter::String(std::string name, std::optional<std::string> defaultValue) {
    std::optional<ParameterValue> value;
    if (defaultValue)
        value = std::move(*defaultValue);
    return Parameter(std::move(name), ParameterType::String, {}, std::move(value));
}

std::optional<ParameterValue> Parameter::Parse(std::string_view text, std::string& error) const {
    switch (_type) {
        case ParameterType::Bool:
            if (text == "true" || text == "false")
                return text == "true";
            error = Quoted(text) + " is not true or false";
            return std::nullopt;
        case ParameterType::Int: {
            int value = 0;
            const char* end = text.data() + text.size();
            const auto [at, status] = std::from_chars(text.data(), end, value);
            // from_chars stops at the first character it cannot use, so "12x" reads 12 but leaves
            // at short of end and is refused. A number too large for int fails through status.
            if (text.empty() || status != std::errc() || at != end) {
                error = Quoted(text) + " is not a whole number";
                return std::nullopt;
            }
            return value;
        }
        case ParameterType::String:
            return std::string(text);
        case ParameterType::Enum:
            if (const auto value = ParseEnumerator(text, error))
                return *value;
            return std::nullopt;
        case ParameterType::EnumList: {
            std::vector<int> values;
            // Tested before the loop, which would otherwise look up an empty name.
            if (Trimmed(text).empty())
                return values;
            // For "Red, Green" start goes 0, 4, 11: the commas are found at 3 and then taken as
            // the size, 10. The <= gives "Red," a second, empty entry, so a trailing comma is not
            // silently dropped.
            for (std::size_t start = 0; start <= text.size();) {
                auto comma = text.find(',', start);
                if (comma == std::string_view::npos)
                    comma = text.size();
                const auto value =
                    ParseEnumerator(Trimmed(text.substr(start, comma - start)), error);
                if (!value)
                    return std::nullopt;
                values.push_back(*value);
                start = comma + 1;
            }
            return values;
        }
    }
    return std::nullopt;
}

std::optional<int> Parameter::ParseEnumerator(std::string_view text, std::string& error) const {
    std::string names;
    for (const Enumerator& enumerator : _enumerators) {
        // The match is exact, case included; names collects the rejected ones for the error.
        if (enumerator.name == text)
            return enumerator.value;
        names += (names.empty() ? "" : ", ") + enumerator.name;
    }
    error = Quoted(text) + " is not one of " + names;
    return std::nullopt;
}

}  // namespace platform::bt
