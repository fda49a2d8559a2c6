/*
 * Counts the choosable cards of one suit and compares the count with a configured minimum. The
 * count is taken anew on each check, so it shrinks as cards leave the list.
 */
#include "ai/conditions/IHaveCardsOfSuit.h"

#include <algorithm>

#include "ai/TreeEnumNames.h"
#include "cards/Card.h"

namespace {

constexpr char kSuitAttribute[] = "suit";
constexpr char kMinCountAttribute[] = "MinCount";

}  // namespace

IHaveCardsOfSuit::IHaveCardsOfSuit(const platform::bt::Parameters& parameters)
    : _suit(parameters.Enum<Suit>(kSuitAttribute)), _minCount(parameters.Int(kMinCountAttribute)) {}

std::vector<platform::bt::Parameter> IHaveCardsOfSuit::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>()),
            platform::bt::Parameter::Int(kMinCountAttribute)};
}

std::string IHaveCardsOfSuit::Description() const {
    return "I have " + std::to_string(_minCount) + " or more " + Card::SuitSymbolExtended(_suit);
}

bool IHaveCardsOfSuit::Check() {
    const auto& cards = Variables().AvaliableCards();
    const auto count = std::count_if(cards.begin(), cards.end(),
                                     [&](const Card* card) { return card->suit == _suit; });
    // The minimum is inclusive: with MinCount 3, three cards pass and two don't. A minimum of zero
    // holds even for an empty list.
    return count >= _minCount;
}
