#include "ai/HeartsAIValues.h"

#include <algorithm>

#include "cards/CardOrder.h"
#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/HumanPlayer.h"
#include "engine/RoundDescription.h"

namespace {

const CardList kNoCards;
const std::string kNoName;

// Moves the first card matching `rank` of spades to the end, keeping the others' order.
void MoveSpadeToEnd(CardList& cards, Rank rank) {
    const auto found = std::find_if(cards.begin(), cards.end(), [rank](const Card* card) {
        return card->IsCard(rank, Suit::Spades);
    });
    if (found != cards.end())
        std::rotate(found, found + 1, cards.end());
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
    RefreshSortedListByPenalty(avaliableCards);
    // The same cards, already sorted but for the few spades moved to the end: the turn
    // decision's sort of them is nearly free.
    const CardList& sameCards = _avaliableCardsSortedByPenalty;
    if (TurnDecision)
        TurnDecision->Reset(sameCards, isPassTurn);
    else
        TurnDecision.emplace(sameCards, isPassTurn);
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

void HeartsAIValues::RefreshSortedListByPenalty(const CardList& cardsAvaliableToPlay) {
    // Refilled in place, so a request allocates nothing once the list has held a hand.
    CardList& sorted = _avaliableCardsSortedByPenalty;
    sorted.assign(cardsAvaliableToPlay.begin(), cardsAvaliableToPlay.end());
    SortBySuitThenRank(sorted);
    // Once the queen has been taken, the high spades are no more dangerous than
    // their rank says.
    if (_roundDescription == nullptr || !_roundDescription->IsQueenOfSpadesInADiscardPile()) {
        MoveSpadeToEnd(sorted, Rank::King);
        MoveSpadeToEnd(sorted, Rank::Ace);
        MoveSpadeToEnd(sorted, Rank::Queen);
    }
}
