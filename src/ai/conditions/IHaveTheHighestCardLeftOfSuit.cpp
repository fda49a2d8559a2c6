/*
 * Takes the bot's best choosable card of the configured suit, then asks whether any unplayed card
 * beats it. Because the second step reads the round, the condition is for trick requests only.
 */
#include "ai/conditions/IHaveTheHighestCardLeftOfSuit.h"

#include "ai/CardProcessing.h"
#include "ai/TreeEnumNames.h"
#include "cards/Card.h"

namespace {

constexpr char kSuitAttribute[] = "suit";

}  // namespace

IHaveTheHighestCardLeftOfSuit::IHaveTheHighestCardLeftOfSuit(
    const platform::bt::Parameters& parameters)
    : _suit(parameters.Enum<Suit>(kSuitAttribute)) {}

std::vector<platform::bt::Parameter> IHaveTheHighestCardLeftOfSuit::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>())};
}

std::string IHaveTheHighestCardLeftOfSuit::Description() const {
    return std::string("I have the highest ") + Card::SuitSymbolExtended(_suit) + " left";
}

bool IHaveTheHighestCardLeftOfSuit::Check() {
    using CardProcessing = AIAnalysis::CardProcessing;
    const Card* highest = CardProcessing::HighestCardOfSuit(Variables(), _suit);
    // No choosable card of the suit means false, and the test also guards the dereference.
    return highest != nullptr && CardProcessing::IsHighestCardLeft(Round(), *highest);
}
