/*
 * Looks for one exact card among those the bot may choose, with an optional inversion. It shares
 * HoldsCardWithRank with the rank-range condition by treating its single rank as a list of one.
 */
#include "ai/conditions/IHaveCard.h"

#include <span>

#include "ai/CardProcessing.h"
#include "ai/TreeEnumNames.h"
#include "cards/Card.h"

namespace {

constexpr char kRankAttribute[] = "rank";
constexpr char kSuitAttribute[] = "suit";
constexpr char kNegativeAttribute[] = "Negative";

}  // namespace

IHaveCard::IHaveCard(const platform::bt::Parameters& parameters)
    : _rank(parameters.Enum<Rank>(kRankAttribute)),
      _suit(parameters.Enum<Suit>(kSuitAttribute)),
      _negative(parameters.Bool(kNegativeAttribute)) {}

std::vector<platform::bt::Parameter> IHaveCard::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kRankAttribute, TreeEnumNames<Rank>()),
            platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>()),
            platform::bt::Parameter::Bool(kNegativeAttribute, false)};
}

std::string IHaveCard::Description() const {
    std::string text = "I ";
    if (_negative)
        text += "don't ";
    text += "have ";
    text += Card::SuitSymbol(_suit);
    text += " ";
    text += RankName(_rank);
    return text;
}

bool IHaveCard::Check() {
    // The span views the member in place without copying it. Comparing with Negative inverts the
    // result: holding the card gives true != true, so false.
    return AIAnalysis::CardProcessing::HoldsCardWithRank(Variables(), _suit, std::span(&_rank, 1)) !=
           _negative;
}
