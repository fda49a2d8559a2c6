/*
 * Splits a KEY=VALUE text at its first equals sign and lays parameters over a rule set by key, so
 * the last writer of a key wins.
 */
#include "app/MatchRulesOptions.h"

#include "app/SimInputError.h"
#include "app/SimInputFiles.h"

namespace MatchRulesOptions {

Param ParseParam(std::string_view text) {
    const std::size_t equals = text.find('=');
    // `A=B=C` gives key A and value B=C, and `A=` gives an empty value; `=B` is refused.
    if (equals == std::string_view::npos || equals == 0)
        throw SimInputError("--param takes KEY=VALUE, not '" + std::string(text) + "'");
    return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

MatchRules Apply(MatchRules rules, const std::optional<std::string>& paramsFile,
                 const std::vector<Param>& params) {
    if (paramsFile) {
        for (auto& [key, value] : SimInputFiles::ReadMatchParameters(*paramsFile))
            rules[key] = std::move(value);
    }
    for (const auto& [key, value] : params)
        rules[key] = value;
    return rules;
}

}  // namespace MatchRulesOptions
