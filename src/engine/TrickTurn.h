#pragma once

#include "cards/CardList.h"
#include "engine/BaseTurn.h"

// One trick: the players put in a card each, in list order from the leader; the
// highest card of the led suit wins. The turn then waits for the table twice: the
// winner's highlight, after which the cards go to the winner's discard pile, and
// the cards' flight to that pile. The winner leads next.
class TrickTurn : public BaseTurn {
public:
    explicit TrickTurn(RoundDescription& roundDescription);

    // The position of the winning card among the trick's cards in playing order:
    // the highest card of the leader's suit. Other suits never win, so a leader
    // nobody follows keeps the trick.
    static int TrickWinnerPosition(const CardList& cardsInPlayingOrder);

protected:
    void TurnStart() override;
    void OnDecisionMade(const BasePlayer& player) override;

private:
    void BreakHeartsIfFirstHeart(const BasePlayer& player, const Card& card);
    void ContinueTrick();
    void ResolveTrick();
    // The table has shown the winner: the cards go to the winner's pile.
    void OnWinnerHighlighted(int winnerIndex);
    // The table has moved the cards onto the winner's pile.
    void OnCardsInDiscardPile(int winnerIndex);
    // The table echoes the winner's position; the turn keeps its own.
    void WarnIfOtherWinner(int tableWinnerIndex) const;

    int _currentPlayerIndex = 0;
    // Both known once every player has put in a card; the cards in playing order.
    int _winnerIndex = -1;
    CardList _trick;
};
