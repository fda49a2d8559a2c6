#pragma once

#include <memory>
#include <vector>

#include "cards/Card.h"
#include "cards/DeckBuilder.h"
#include "cards/Suit.h"

class CardStore;

// The deck of one match: whole suits and every rank below a minimum removed, then a few
// low cards more so that every player gets the same number. Derived once, on
// construction, together with the card that opens each hand and the points needed to
// shoot the moon.
//
// Throws std::out_of_range ("Not enough cards in suit to build a proper deck!") when
// the first kept suit has no card left to open with: such a match cannot be played.
class DeckConfiguration {
public:
    // A player count below 1 is taken as 1 (with a warning); a negative minimum rank as 0.
    DeckConfiguration(int minRank, std::vector<Suit> removedSuits, int playerCount);

    int MinRank() const { return _minRank; }
    // A copy: changing it leaves the configuration alone.
    std::vector<Suit> RemovedSuits() const { return _removedSuits; }
    int PointsRequiredForShootTheMoon() const { return _pointsRequiredForShootTheMoon; }
    // The configuration's own card, not one of any dealt deck; compare by value.
    const Card& StartingCard() const { return *_startingCard; }
    int CardCount() const { return _cardCount; }

    // By value: same suit and rank as the starting card.
    bool IsStartingCard(const Card& card) const;

    // A new builder holding the configured deck, ordered (not shuffled), with its cards
    // created in `store`. Logs the same "[DECK]" lines as the derivation.
    DeckBuilder GetDeckWithCorrectAmountOfCards(CardStore& store) const;

private:
    int _cardCount = 0;
    int _minRank = 0;
    std::vector<Suit> _removedSuits;
    // Immutable, so copies of the configuration may share it.
    std::shared_ptr<const Card> _startingCard;
    int _pointsRequiredForShootTheMoon = 0;
    int _playerCount = 1;
};
