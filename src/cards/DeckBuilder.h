#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "cards/CardList.h"
#include "cards/IRandomizerStrategy.h"
#include "cards/Rank.h"
#include "cards/Suit.h"

class Card;
class CardStore;

// Builds, filters and shuffles card lists; every operation but the queries
// returns the builder so calls chain. Filters that keep some cards build a new
// list, so a list given to SetCards is never changed. Only CreateNewOrderedDeck
// and AddSuit make cards, into the store given at construction.
class DeckBuilder {
public:
    // A builder that only filters and shuffles existing cards.
    DeckBuilder();
    explicit DeckBuilder(CardStore& store);
    DeckBuilder(DeckBuilder&&) = default;
    DeckBuilder& operator=(DeckBuilder&&) = default;
    ~DeckBuilder();

    bool IsEmpty() const { return _deck.empty(); }
    // The builder's own list, not a copy.
    CardList& Deck() { return _deck; }
    const CardList& Deck() const { return _deck; }

    // Takes the same card objects, in the same order, into a list of its own.
    DeckBuilder& SetCards(const CardList& cards);
    // A null strategy is ignored with a warning.
    DeckBuilder& SetRandomizerStrategy(std::unique_ptr<IRandomizerStrategy> strategy);
    // Shuffles in place through the builder's strategy (SkillzRandom unless replaced).
    DeckBuilder& ShuffleDeck();
    // A fresh suit-major deck of new cards, each suit from rank minRank up to the
    // ace, without the removed suits; logs each suit and card it leaves out.
    DeckBuilder& CreateNewOrderedDeck(int minRank, const std::vector<Suit>& removedSuits = {});
    // Throws std::out_of_range for a position outside the list.
    DeckBuilder& SwapCard(CardList& list, std::size_t indexFrom, std::size_t indexTo);
    // Appends 13 new cards of the suit, Two to Ace, whether or not it is already there.
    DeckBuilder& AddSuit(Suit suit);
    // Appends the card unless that very object is already in the list; null is ignored.
    DeckBuilder& AddCard(const Card* card);
    DeckBuilder& IntesectSuit(Suit suit);
    // By value: some card of the same suit and rank.
    bool HasCard(const Card& card) const;
    // By value: removes every card of the same suit and rank.
    DeckBuilder& RemoveCard(const Card& card);
    DeckBuilder& RemoveSuit(Suit suit);
    DeckBuilder& IntersectCard(Suit suit, Rank rank);
    // One info line: the message, ": ", then the cards joined by ", ".
    DeckBuilder& LogCards(std::string_view message);

private:
    // Throws std::logic_error when the builder was made without a store.
    CardStore& Store(const char* operation);

    CardStore* _store = nullptr;
    CardList _deck;
    std::unique_ptr<IRandomizerStrategy> _random;
};
