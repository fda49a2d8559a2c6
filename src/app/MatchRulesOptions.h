#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/MatchRules.h"

// The match parameters both programs take on their command lines: --params FILE.json
// and any number of --param KEY=VALUE. Each throws SimInputError naming the bad
// argument or file.
namespace MatchRulesOptions {

using Param = std::pair<std::string, std::string>;

// The value of one --param.
Param ParseParam(std::string_view text);
// `rules` with the file's parameters over them, then each of `params` in order.
MatchRules Apply(MatchRules rules, const std::optional<std::string>& paramsFile,
                 const std::vector<Param>& params);

}  // namespace MatchRulesOptions
