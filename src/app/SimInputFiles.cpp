/*
 * Loads hearts-sim's input files and turns malformed content into errors. Read fetches the whole
 * text and both parsers build on it, so an unreadable file fails the same way in each. A parser
 * returns a finished value or throws; a partly filled result does not reach the caller.
 */
#include "app/SimInputFiles.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/SimInputError.h"
#include "platform/core/Files.h"

namespace SimInputFiles {

std::string Read(const std::string& path) {
    std::optional<std::string> contents = platform::Files::ReadAll(path);
    if (!contents)
        throw SimInputError("cannot read '" + path + "': missing or unreadable");
    return std::move(*contents);
}

MatchRules ReadMatchParameters(const std::string& path) {
    // With exceptions turned off, a syntax error yields a discarded value, which is_object()
    // refuses along with arrays and plain values.
    const nlohmann::json parsed = nlohmann::json::parse(Read(path), nullptr, false);
    if (!parsed.is_object())
        throw SimInputError("'" + path + "' is not a JSON object of match parameters");
    MatchRules rules;
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string())
            throw SimInputError("'" + path + "': the value of \"" + key +
                                "\" is not a text (the tournament sends every value as text)");
        rules[key] = value.get<std::string>();
    }
    return rules;
}

std::vector<float> ReadRandomValues(const std::string& path) {
    std::istringstream lines(Read(path));
    std::vector<float> values;
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        const std::size_t last = line.find_last_not_of(" \t");
        const char* begin = line.data() + first;
        const char* end = line.data() + last + 1;
        float value = 0.0f;
        const auto [stop, problem] = std::from_chars(begin, end, value);
        // from_chars must consume the whole trimmed text, so "0.5x" fails. The negated range also
        // catches NaN, and 0.99999999999 fails too because it rounds to 1.0f.
        if (problem != std::errc() || stop != end || !(value >= 0.0f && value < 1.0f))
            throw SimInputError("'" + path + "' line " + std::to_string(lineNumber) + ": '" +
                                std::string(begin, end) + "' is not a number in [0, 1)");
        values.push_back(value);
    }
    return values;
}

}  // namespace SimInputFiles
