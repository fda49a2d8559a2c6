/*
 * Tests the bot's default passing direction against the one the tree node names. Both are plain
 * flags, so one class serves both branches of a tree.
 */
#include "ai/conditions/CheckDefaultCardPassRange.h"

#include "ai/HeartsAIValues.h"

namespace {

constexpr char kHighestAttribute[] = "Highest";

}  // namespace

CheckDefaultCardPassRange::CheckDefaultCardPassRange(const platform::bt::Parameters& parameters)
    : _highest(parameters.Bool(kHighestAttribute)) {}

std::vector<platform::bt::Parameter> CheckDefaultCardPassRange::DeclaredParameters() {
    return {platform::bt::Parameter::Bool(kHighestAttribute)};
}

std::string CheckDefaultCardPassRange::Description() const {
    return std::string("I pass ") + (_highest ? "highest" : "lowest") + " cards";
}

bool CheckDefaultCardPassRange::Check() {
    // Equality, not the flag itself: with Highest false, a bot defaulting to lowest cards answers
    // true.
    return _highest == Values().Strategies().PassDefaultCardRangeHighest;
}
