/*
 * Marks one card of a configured suit through the turn's decision controller. Nothing is played or
 * answered here: the mark lives in the controller, which later nodes of the same turn can consult.
 * The suit and range are fixed when the node is built.
 */
#include "ai/actions/SaveCardOfSuitAndRankRange.h"

#include "ai/TreeEnumNames.h"
#include "ai/TurnDecisionController.h"
#include "cards/Card.h"

namespace {

constexpr char kSuitAttribute[] = "suit";
constexpr char kRankRangeAttribute[] = "rankRange";

}  // namespace

SaveCardOfSuitAndRankRange::SaveCardOfSuitAndRankRange(const platform::bt::Parameters& parameters)
    : _suit(parameters.Enum<Suit>(kSuitAttribute)),
      _rankRange(parameters.Enum<RankRange>(kRankRangeAttribute)) {}

std::vector<platform::bt::Parameter> SaveCardOfSuitAndRankRange::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>()),
            platform::bt::Parameter::Enum(kRankRangeAttribute, TreeEnumNames<RankRange>())};
}

std::string SaveCardOfSuitAndRankRange::Description() const {
    return std::string("Save ") + std::string(Utility::EnumToString(_rankRange)) + " of " +
           Card::SuitSymbolExtended(_suit);
}

void SaveCardOfSuitAndRankRange::RestrictedExecute() {
    TurnDecisionController& decision = TurnDecision();
    // Anything other than Highest is treated as Lowest, so a third RankRange value would silently
    // save the lowest card.
    if (_rankRange == RankRange::Highest)
        decision.SaveHighestOfSuit(_suit);
    else
        decision.SaveLowestOfSuit(_suit);
}
