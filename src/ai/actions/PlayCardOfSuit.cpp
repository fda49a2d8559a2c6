/*
 * Plays one card of a suit chosen in the tree node, by searching the penalty order from one end
 * and handing the match, or null, to PlayOrFail.
 */
#include "ai/actions/PlayCardOfSuit.h"

#include "ai/TreeEnumNames.h"
#include "cards/Card.h"

namespace {

constexpr char kSuitAttribute[] = "suit";
constexpr char kRankRangeAttribute[] = "rankRange";

}  // namespace

PlayCardOfSuit::PlayCardOfSuit(const platform::bt::Parameters& parameters)
    : _suit(parameters.Enum<Suit>(kSuitAttribute)),
      _rankRange(parameters.Enum<RankRange>(kRankRangeAttribute)) {}

std::vector<platform::bt::Parameter> PlayCardOfSuit::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>()),
            platform::bt::Parameter::Enum(kRankRangeAttribute, TreeEnumNames<RankRange>())};
}

std::string PlayCardOfSuit::Description() const {
    return std::string("Play ") + std::string(Utility::EnumToString(_rankRange)) + " of " +
           Card::SuitSymbolExtended(_suit);
}

void PlayCardOfSuit::RestrictedExecute() {
    // Lowest searches from the end, any other range from the start: if the suit's cards stand as
    // 5, 9, K, Lowest plays the K and Highest the 5.
    PlayOrFail(FindCard(Variables().AvaliableCardsSortedByPenalty(),
                        _rankRange == RankRange::Lowest,
                        [this](const Card* card) { return card->suit == _suit; }));
}
