#pragma once

#include <optional>
#include <string_view>

#include "app/SimHuman.h"
#include "app/headless/HumanPolicy.h"

// The human's policies that both programs name on their command lines: "bot", "random"
// and "first".
namespace BuiltInPolicy {

// The policy named `text`; none for any other text.
std::optional<SimHuman> Parse(std::string_view text);
// Random and First as named; every other value plays as the bots do.
HumanPolicyFactory Factory(SimHuman human);

}  // namespace BuiltInPolicy
