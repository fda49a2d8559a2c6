/*
 * Plays the card at one end of the penalty order, skipping suits the tree node does not list.
 * FindCard does the search and PlayOrFail sets the decision, or fails the run when nothing
 * matched.
 */
#include "ai/actions/PlayPenaltyCard.h"

#include <algorithm>

#include "ai/TreeEnumNames.h"
#include "cards/Card.h"

namespace {

constexpr char kOfSuitsAttribute[] = "OfSuits";
constexpr char kPenaltyRangeAttribute[] = "PenaltyRange";

}  // namespace

PlayPenaltyCard::PlayPenaltyCard(const platform::bt::Parameters& parameters)
    : _ofSuits(parameters.EnumList<Suit>(kOfSuitsAttribute)),
      _penaltyRange(parameters.Enum<RankRange>(kPenaltyRangeAttribute)) {}

std::vector<platform::bt::Parameter> PlayPenaltyCard::DeclaredParameters() {
    return {platform::bt::Parameter::EnumList(kOfSuitsAttribute, TreeEnumNames<Suit>(),
                                              std::vector<Suit>{}),
            platform::bt::Parameter::Enum(kPenaltyRangeAttribute, TreeEnumNames<RankRange>())};
}

std::string PlayPenaltyCard::Description() const {
    std::string text = "Play the ";
    text += Utility::EnumToString(_penaltyRange);
    text += " penalty card ";
    if (!_ofSuits.empty())
        text += "of type: " + SuitListText(_ofSuits);
    return text;
}

void PlayPenaltyCard::RestrictedExecute() {
    // Highest searches from the end, the reverse of PlayCardOfSuit. With the order 2C, 9D, QS and
    // only diamonds and clubs listed, Highest skips QS and plays 9D, and Lowest plays 2C.
    PlayOrFail(FindCard(Variables().AvaliableCardsSortedByPenalty(),
                        _penaltyRange == RankRange::Highest, [this](const Card* card) {
                            // An empty list admits every suit, so the run then fails only when
                            // there are no cards at all.
                            return _ofSuits.empty() || std::find(_ofSuits.begin(), _ofSuits.end(),
                                                                 card->suit) != _ofSuits.end();
                        }));
}
