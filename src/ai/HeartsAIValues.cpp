#include "ai/HeartsAIValues.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "cards/CardOrder.h"
#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/HumanPlayer.h"
#include "engine/RoundDescription.h"

namespace {

const CardList kNoCards;
const std::string kNoName;

// Moves the king, the ace and the queen of spades (the first of each) to the end, in that
// order, keeping the others' order: in one pass, since the bots do it at every request.
void MoveHighSpadesToEnd(CardList& cards) {
    constexpr std::array<Rank, 3> kLastRanks = {Rank::King, Rank::Ace, Rank::Queen};
    std::array<const Card*, kLastRanks.size()> last{};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card* card = cards[i];
        const auto rank = std::find(kLastRanks.begin(), kLastRanks.end(), card->rank);
        const std::size_t slot = static_cast<std::size_t>(rank - kLastRanks.begin());
        if (card->suit == Suit::Spades && rank != kLastRanks.end() && last[slot] == nullptr) {
            last[slot] = card;
            continue;
        }
        cards[kept++] = card;
    }
    for (const Card* card : last)
        if (card != nullptr)
            cards[kept++] = card;
}

}  // namespace

const CardList& HeartsAIValues::AvaliableCards() const {
    return _avaliableCards != nullptr ? *_avaliableCards : kNoCards;
}

const std::string& HeartsAIValues::PlayerName() const {
    return _me != nullptr ? _me->Name() : kNoName;
}

void HeartsAIValues::SetStrats(const HeartAIStrategies& strats) {
    _strategies = HeartAIStrategies();
    strats.CopyTo(_strategies);
}

const CardList& HeartsAIValues::GetMyDiscardPile() const {
    return _me != nullptr ? _me->DiscardPile() : kNoCards;
}

bool HeartsAIValues::IsOpponentHuman() const {
    return dynamic_cast<const HumanPlayer*>(_opponent) != nullptr;
}

void HeartsAIValues::UpdateValues(const CardList& avaliableCards,
                                  const ::RoundDescription* roundDescription, bool isPassTurn) {
    _avaliableCards = &avaliableCards;
    _roundDescription = roundDescription;
    SortAvaliableCards(avaliableCards);
    // The turn decision takes the same cards before any spade moves: its own sort finds
    // them in order already.
    CardList& sorted = _avaliableCardsSortedByPenalty;
    if (TurnDecision)
        TurnDecision->Reset(sorted, isPassTurn);
    else
        TurnDecision.emplace(sorted, isPassTurn);
    // While the queen of spades is live, the king, the ace and then the queen move to
    // the end; once she has been taken, they are no more dangerous than their rank says.
    if (_roundDescription == nullptr || !_roundDescription->IsQueenOfSpadesInADiscardPile())
        MoveHighSpadesToEnd(sorted);
}

void HeartsAIValues::SetDecision(const Card* card) {
    // Refilled in place rather than through a one-card list: play actions run at every
    // trick. No null ever reaches the player's selection: a missing card selects nothing.
    if (TurnDecision)
        TurnDecision->CloseShuffle();
    ClearList(_selectedCards);
    if (card != nullptr)
        _selectedCards.push_back(card);
}

void HeartsAIValues::SetDecision(const CardList& cards) {
    if (TurnDecision)
        TurnDecision->CloseShuffle();
    if (&cards == &_selectedCards)
        return;
    ClearList(_selectedCards);
    _selectedCards.insert(_selectedCards.end(), cards.begin(), cards.end());
}

void HeartsAIValues::CalculateDecision() {
    if (TurnDecision && TurnDecision->IsPassingTurn())
        _selectedCards = TurnDecision->Process();
}

void HeartsAIValues::Log(std::string_view) const {}

void HeartsAIValues::LogCards(std::string_view msg, const CardList& cards) const {
    Log(TurnDecisionController::CardsLine(msg, cards));
}

void HeartsAIValues::SortAvaliableCards(const CardList& cardsAvaliableToPlay) {
    // Refilled in place, so a request allocates nothing once the list has held a hand.
    CardList& sorted = _avaliableCardsSortedByPenalty;
    sorted.assign(cardsAvaliableToPlay.begin(), cardsAvaliableToPlay.end());
    SortBySuitThenRank(sorted);
    _avaliableCardBits = 0;
    for (const Card* card : sorted)
        _avaliableCardBits |= CardBit(card->suit, card->rank);
}
