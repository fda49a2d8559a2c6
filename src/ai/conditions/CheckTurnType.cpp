/*
 * Lets a tree branch between passing and trick play by comparing the controller's turn type with
 * the configured flag.
 */
#include "ai/conditions/CheckTurnType.h"

#include "ai/TurnDecisionController.h"

namespace {

constexpr char kPassingTurnAttribute[] = "PassingTurn";

}  // namespace

CheckTurnType::CheckTurnType(const platform::bt::Parameters& parameters)
    : _passingTurn(parameters.Bool(kPassingTurnAttribute)) {}

std::vector<platform::bt::Parameter> CheckTurnType::DeclaredParameters() {
    // Declared with true as the default, the passing turn.
    return {platform::bt::Parameter::Bool(kPassingTurnAttribute, true)};
}

std::string CheckTurnType::Description() const {
    // The leading std::string is needed: two character pointers can't be added.
    return std::string("Is it a ") + (_passingTurn ? "Passing" : "Trick") + " turn?";
}

bool CheckTurnType::Check() {
    return TurnDecision().IsPassingTurn() == _passingTurn;
}
