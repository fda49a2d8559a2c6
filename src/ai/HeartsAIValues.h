#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ai/HeartAIStrategies.h"
#include "ai/TurnDecisionController.h"
#include "cards/CardList.h"

class BasePlayer;
class Card;
class RoundDescription;

// One bot seat's decision state, shared by the tasks of its tree through
// HeartsAIBlackBoard. The request-scoped values (choosable cards, their penalty order,
// the round description and the turn decision) are replaced by UpdateValues at every
// request; the opponent stays until a task replaces or clears it.
//
// The accessor RoundDescription() hides the class of the same name inside this class:
// name the type there as ::RoundDescription.
class HeartsAIValues {
public:
    // The pad of the current request; absent before the first request.
    std::optional<TurnDecisionController> TurnDecision;

    HeartAIStrategies& Strategies() { return _strategies; }
    const HeartAIStrategies& Strategies() const { return _strategies; }
    // The decision handed back to the player.
    const CardList& SelectedCards() const { return _selectedCards; }
    // The caller's list of this request; empty before the first request.
    const CardList& AvaliableCards() const;
    // The same cards as one set of CardBit, taken with the penalty order.
    std::uint64_t AvaliableCardBits() const { return _avaliableCardBits; }
    // The same cards from the safest to the most dangerous.
    const CardList& AvaliableCardsSortedByPenalty() const { return _avaliableCardsSortedByPenalty; }
    // Null during a passing request.
    const ::RoundDescription* RoundDescription() const { return _roundDescription; }
    // Empty before SetPlayer.
    const std::string& PlayerName() const;
    const BasePlayer* Opponent() const { return _opponent; }

    // A fresh copy of `strats` with its cursor on the first passing strategy.
    void SetStrats(const HeartAIStrategies& strats);

    // `player` must outlive these values.
    void SetPlayer(const BasePlayer& player) { _me = &player; }
    bool IsMe(const BasePlayer* player) const { return player != nullptr && player == _me; }
    // The cards this bot has taken in this hand's tricks; empty before SetPlayer.
    const CardList& GetMyDiscardPile() const;

    // Null clears the target.
    void SetOpponent(const BasePlayer* opponent) { _opponent = opponent; }
    // False without an opponent.
    bool IsOpponentHuman() const;

    // At every request: keeps `avaliableCards` itself (it must outlive the request) and
    // the round description (null on a passing turn), rebuilds the penalty order and
    // starts a new turn decision.
    void UpdateValues(const CardList& avaliableCards, const ::RoundDescription* roundDescription,
                      bool isPassTurn);

    // Closes any open group of the turn decision; the selection becomes the card(s).
    void SetDecision(const Card* card);
    void SetDecision(const CardList& cards);
    // When the tree has finished: on a passing turn the selection becomes the turn
    // decision's three cards; on a trick turn the last SetDecision stands.
    void CalculateDecision();

    static void ClearList(CardList& list) { list.clear(); }

    // The bot's trace; tracing is off, so Log discards its input.
    void Log(std::string_view msg) const;
    // msg, ": ", then the cards separated by ", ".
    void LogCards(std::string_view msg, const CardList& cards) const;

private:
    // The penalty order's first step: the cards sorted by suit then rank, and their set.
    void SortAvaliableCards(const CardList& cardsAvaliableToPlay);

    HeartAIStrategies _strategies;
    CardList _selectedCards;
    const CardList* _avaliableCards = nullptr;
    CardList _avaliableCardsSortedByPenalty;
    std::uint64_t _avaliableCardBits = 0;
    const ::RoundDescription* _roundDescription = nullptr;
    const BasePlayer* _me = nullptr;
    const BasePlayer* _opponent = nullptr;
};
