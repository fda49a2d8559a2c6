/*
 * Compares the state of the trick in play with a configured one and optionally inverts the answer.
 * It reads the round through Trick(), so it belongs in trick requests only.
 */
#include "ai/conditions/GetTrickState.h"

#include "ai/TreeEnumNames.h"
#include "engine/TrickInfo.h"

namespace {

constexpr char kTrickStateAttribute[] = "trickState";
constexpr char kNegativeAttribute[] = "Negative";

}  // namespace

GetTrickState::GetTrickState(const platform::bt::Parameters& parameters)
    : _trickState(parameters.Enum<TrickState>(kTrickStateAttribute)),
      _negative(parameters.Bool(kNegativeAttribute)) {}

std::vector<platform::bt::Parameter> GetTrickState::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kTrickStateAttribute, TreeEnumNames<TrickState>()),
            platform::bt::Parameter::Bool(kNegativeAttribute, false)};
}

std::string GetTrickState::Description() const {
    return std::string("I am ") + (_negative ? "not " : "") +
           std::string(Utility::EnumToString(_trickState)) + " the trick";
}

bool GetTrickState::Check() {
    // The inequality flips the match when Negative is set: a matching state gives true != true, so
    // false, and a different state gives false != true, so true.
    return (Trick().GetTrickState() == _trickState) != _negative;
}
