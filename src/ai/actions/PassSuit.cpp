/*
 * Marks the rest of a suit through the turn's decision, and succeeds even if none is left.
 */
#include "ai/actions/PassSuit.h"

#include "ai/TreeEnumNames.h"
#include "ai/TurnDecisionController.h"
#include "cards/Card.h"

namespace {

constexpr char kSuitAttribute[] = "suit";

}  // namespace

PassSuit::PassSuit(const platform::bt::Parameters& parameters)
    : _suit(parameters.Enum<Suit>(kSuitAttribute)) {}

std::vector<platform::bt::Parameter> PassSuit::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>())};
}

std::string PassSuit::Description() const {
    return std::string("Pass all remaining ") + Card::SuitSymbolExtended(_suit);
}

void PassSuit::RestrictedExecute() {
    // Highest first decides the cut: with one earlier pass mark and K, 9, 4 of the suit, K and 9
    // complete the three.
    TurnDecision().PassSuit(_suit, true);
}
