/*
 * Marks one card, given by rank and suit in the tree node, through the turn's decision, which
 * looks it up among the unmarked cards by value.
 */
#include "ai/actions/PassCard.h"

#include "ai/TreeEnumNames.h"
#include "ai/TurnDecisionController.h"
#include "cards/Card.h"

namespace {

constexpr char kRankAttribute[] = "rank";
constexpr char kSuitAttribute[] = "suit";

}  // namespace

PassCard::PassCard(const platform::bt::Parameters& parameters)
    : _rank(parameters.Enum<Rank>(kRankAttribute)), _suit(parameters.Enum<Suit>(kSuitAttribute)) {}

std::vector<platform::bt::Parameter> PassCard::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kRankAttribute, TreeEnumNames<Rank>()),
            platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>())};
}

std::string PassCard::Description() const {
    std::string text = "Pass ";
    text += Card::SuitSymbol(_suit);
    text += " ";
    text += RankName(_rank);
    return text;
}

void PassCard::RestrictedExecute() {
    // The result is ignored: the run succeeds even when the card is absent or already marked.
    TurnDecision().PassCard(_rank, _suit);
}
