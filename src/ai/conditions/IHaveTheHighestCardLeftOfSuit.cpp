#include "ai/conditions/IHaveTheHighestCardLeftOfSuit.h"

#include "ai/TreeEnumNames.h"
#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/RoundDescription.h"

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
    const Card* highest = nullptr;
    for (const Card* card : Variables().AvaliableCards())
        if (card->suit == _suit && (highest == nullptr || card->rank > highest->rank))
            highest = card;
    if (highest == nullptr)
        return false;
    // One bit per rank value of the suit's cards already seen.
    unsigned played = 0;
    const auto see = [&](const Card* card) {
        if (card->suit == _suit)
            played |= 1u << static_cast<int>(card->rank);
    };
    for (const BasePlayer* player : Round().Players())
        for (const Card* card : player->DiscardPile())
            see(card);
    for (const auto& [player, card] : Round().CardsPlayedInTrick)
        see(card);
    for (int rank = static_cast<int>(highest->rank) + 1; rank <= static_cast<int>(Rank::Ace);
         ++rank)
        if ((played & (1u << rank)) == 0)
            return false;
    return true;
}
