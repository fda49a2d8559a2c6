/*
 * Answers whether the targeted opponent is known to be out of one suit. The tree node's "suit"
 * attribute fixes that suit at construction, and the check looks it up in the round's record of
 * shown voids.
 */
#include "ai/conditions/OpponentHasShownVoidInSuit.h"

#include "ai/HeartsAIValues.h"
#include "ai/TreeEnumNames.h"
#include "cards/Card.h"
#include "engine/RoundDescription.h"

namespace {

constexpr char kSuitAttribute[] = "suit";

}  // namespace

OpponentHasShownVoidInSuit::OpponentHasShownVoidInSuit(const platform::bt::Parameters& parameters)
    : _suit(parameters.Enum<Suit>(kSuitAttribute)) {}

std::vector<platform::bt::Parameter> OpponentHasShownVoidInSuit::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>())};
}

std::string OpponentHasShownVoidInSuit::Description() const {
    return std::string("the opponent has no ") + Card::SuitSymbolExtended(_suit) + " left";
}

bool OpponentHasShownVoidInSuit::Check() {
    const BasePlayer* opponent = Values().Opponent();
    // The null test comes first, so with no targeted opponent the answer is false and the round is
    // not asked.
    return opponent != nullptr && Round().HasShownVoidIn(opponent, _suit);
}
