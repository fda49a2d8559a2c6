/*
 * Turns a tree node into at most one pass mark: the constructor reads the suit and the end to take
 * from, and RestrictedExecute has the turn's decision find and mark the card.
 */
#include "ai/actions/PassAtLeastOneOfSuit.h"

#include "ai/TreeEnumNames.h"
#include "ai/TurnDecisionController.h"
#include "cards/Card.h"

namespace {

constexpr char kSuitAttribute[] = "suit";
constexpr char kHighestAttribute[] = "Highest";

}  // namespace

PassAtLeastOneOfSuit::PassAtLeastOneOfSuit(const platform::bt::Parameters& parameters)
    : _suit(parameters.Enum<Suit>(kSuitAttribute)), _highest(parameters.Bool(kHighestAttribute)) {}

std::vector<platform::bt::Parameter> PassAtLeastOneOfSuit::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>()),
            platform::bt::Parameter::Bool(kHighestAttribute)};
}

std::string PassAtLeastOneOfSuit::Description() const {
    return std::string("Pass the ") + (_highest ? "highest" : "lowest") + " " +
           Card::SuitSymbolExtended(_suit) + " if none are being passed";
}

// The returned card is ignored, so the run succeeds even when the suit has no unmarked card and
// nothing was marked.
void PassAtLeastOneOfSuit::RestrictedExecute() {
    TurnDecisionController& decision = TurnDecision();
    if (_highest)
        decision.PassHighestOfSuit(_suit);
    else
        decision.PassLowestOfSuit(_suit);
}
