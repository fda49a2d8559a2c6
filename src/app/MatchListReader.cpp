/*
 * Pulls one match at a time from a stream of JSON lines: each call of Next skips blank lines,
 * checks the first line with content and lays its parameters over a copy of the defaults. Bad
 * input ends in a SimInputError.
 */
#include "app/MatchListReader.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/SimInputError.h"

MatchListReader::MatchListReader(std::istream& in, std::string name, MatchRules defaults)
    : _in(in), _name(std::move(name)), _defaults(std::move(defaults)) {}

std::optional<MatchListReader::Match> MatchListReader::Next() {
    std::string line;
    while (std::getline(_in, line)) {
        // Counted before the blank-line skip, so messages give the line's true position in the
        // input.
        ++_line;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        const std::string where = _name + " line " + std::to_string(_line);
        // With exceptions off, malformed text gives a discarded value, which also fails the object
        // test below.
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (!parsed.is_object())
            throw SimInputError(where + " is not a JSON object like {\"seed\": 7}");
        const auto seed = parsed.find("seed");
        // Negative numbers and fractions such as 7.0 fail the unsigned test; the range is checked
        // on 64 bits, before the narrowing cast could wrap 4294967296 to 0.
        if (seed == parsed.end() || !seed->is_number_unsigned() ||
            seed->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
            throw SimInputError(where + ": \"seed\" must be a whole number from 0 to 4294967295");
        Match match{static_cast<std::uint32_t>(seed->get<std::uint64_t>()), _defaults};
        const nlohmann::json params = parsed.value("params", nlohmann::json::object());
        if (!params.is_object())
            throw SimInputError(where + ": \"params\" must be an object of text values");
        for (const auto& [key, value] : params.items()) {
            if (!value.is_string())
                throw SimInputError(where + ": the value of \"" + key +
                                    "\" is not a text (the tournament sends every value as text)");
            match.parameters[key] = value.get<std::string>();
        }
        return match;
    }
    return std::nullopt;
}
