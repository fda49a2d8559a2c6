#include "ai/actions/PlayCardOfSuitWithLessCards.h"

#include <cstddef>

#include "ai/TreeEnumNames.h"
#include "cards/Card.h"

namespace {

constexpr char kSuitsAttribute[] = "suits";
constexpr char kRankRangeAttribute[] = "rankRange";

}  // namespace

PlayCardOfSuitWithLessCards::PlayCardOfSuitWithLessCards(const platform::bt::Parameters& parameters)
    : _suits(parameters.EnumList<Suit>(kSuitsAttribute)),
      _rankRange(parameters.Enum<RankRange>(kRankRangeAttribute)) {}

std::vector<platform::bt::Parameter> PlayCardOfSuitWithLessCards::DeclaredParameters() {
    return {platform::bt::Parameter::EnumList(kSuitsAttribute, TreeEnumNames<Suit>(),
                                              std::vector<Suit>{}),
            platform::bt::Parameter::Enum(kRankRangeAttribute, TreeEnumNames<RankRange>())};
}

std::string PlayCardOfSuitWithLessCards::Description() const {
    return std::string("Play ") + std::string(Utility::EnumToString(_rankRange)) +
           " of suit with less cards among: " + SuitListText(_suits);
}

void PlayCardOfSuitWithLessCards::RestrictedExecute() {
    // The gathered list is never built: the first gathered card is the first card of the
    // first listed suit the bot holds, the last one the last card of the last such suit.
    const CardList& cards = Variables().AvaliableCardsSortedByPenalty();
    const bool highest = _rankRange == RankRange::Highest;
    const Card* chosen = nullptr;
    for (std::size_t i = 0; i < _suits.size() && chosen == nullptr; ++i) {
        const Suit suit = highest ? _suits[_suits.size() - 1 - i] : _suits[i];
        chosen = FindCard(cards, highest, [suit](const Card* card) { return card->suit == suit; });
    }
    PlayOrFail(chosen);
}
