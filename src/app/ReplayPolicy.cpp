/*
 * Answers each pass and play request for one seat from recorded cards, within the same call that
 * asks. For a pass the recorded hand is found by counting pass requests; for a play it is the
 * round's own index, and the trick is the number of plays already asked for in that round. Each
 * recorded card is looked up among the cards the caller offers, so the answer holds the caller's
 * own Card pointers, and a card that was not offered throws instead of being answered.
 */
#include "app/ReplayPolicy.h"

#include <algorithm>
#include <string>

#include "app/CardNotation.h"
#include "cards/Card.h"
#include "engine/RoundDescription.h"

namespace {

// The card of `cards` with that value; null when there is none.
const Card* Find(const CardList& cards, const CardNotation::CardValue& value) {
    const auto found = std::find_if(cards.begin(), cards.end(), [&value](const Card* card) {
        return card->suit == value.suit && card->rank == value.rank;
    });
    return found == cards.end() ? nullptr : *found;
}

std::string CardsText(const CardList& cards) {
    std::string text;
    for (const Card* card : cards)
        text += (text.empty() ? "" : " ") + CardNotation::Text(*card);
    return text;
}

std::string CardsText(const MatchRecord::Cards& cards) {
    std::string text;
    for (const CardNotation::CardValue& card : cards)
        text += (text.empty() ? "" : " ") + CardNotation::Text(card.suit, card.rank);
    return text;
}

constexpr std::size_t kPassSize = 3;

}  // namespace

ReplayPolicy::ReplayPolicy(const std::vector<ReplayReport::Hand>& hands) : _hands(hands) {}

const ReplayReport::Hand& ReplayPolicy::RecordedHand(int handIndex,
                                                     const std::string& where) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (handIndex < 0 || handIndex >= static_cast<int>(_hands.size()))
        throw IllegalDecision(where + ": the report has no decision of the human here");
    return _hands[static_cast<std::size_t>(handIndex)];
}

void ReplayPolicy::ChoosePass(const BasePlayer&, const CardList& hand, Answer answer) {
    // The count stands in for the hand index, so there must be exactly one call per hand, or later
    // passes would read another hand's record.
    const int handIndex = _passesMade++;
    const std::string where = "hand " + std::to_string(handIndex) + ", pass";
    const MatchRecord::Cards& recorded = RecordedHand(handIndex, where).pass;
    CardList chosen;
    for (const CardNotation::CardValue& value : recorded) {
        const Card* card = Find(hand, value);
        // A card that is not in the hand, or is listed twice, ends the loop early and leaves
        // `chosen` shorter than `recorded` for the check below.
        if (card == nullptr || std::find(chosen.begin(), chosen.end(), card) != chosen.end())
            break;
        chosen.push_back(card);
    }
    // The second test catches a recorded hand without a pass, where both sizes are 0, and one with
    // four cards that are all in the hand.
    if (chosen.size() != recorded.size() || chosen.size() != kPassSize)
        throw IllegalDecision(where + ": passing " + CardsText(recorded) +
                              " is not legal from the hand " + CardsText(hand));
    answer(chosen);
}

void ReplayPolicy::ChoosePlay(const BasePlayer&, const CardList& playable,
                              const RoundDescription& round, Answer answer) {
    // `_playHand` starts at -1, so the first request of round 0 goes through this reset as well.
    if (round.RoundIndex != _playHand) {
        _playHand = round.RoundIndex;
        _playsInHand = 0;
    }
    const std::size_t trick = _playsInHand++;
    const std::string where =
        "hand " + std::to_string(_playHand) + ", trick " + std::to_string(trick);
    const MatchRecord::Cards& plays = RecordedHand(_playHand, where).plays;
    if (trick >= plays.size())
        throw IllegalDecision(where + ": the report has no decision of the human here");
    const Card* card = Find(playable, plays[trick]);
    if (card == nullptr)
        throw IllegalDecision(where + ": " +
                              CardNotation::Text(plays[trick].suit, plays[trick].rank) +
                              " is not a legal card here (legal: " + CardsText(playable) + ")");
    answer({card});
}
