/*
 * Assembles a list of card pointers through chained calls, most of which edit _deck and return the
 * builder. Creating a deck or adding a suit makes new cards in the CardStore, so those two need
 * the constructor that takes one. The other edits only select, add or reorder pointers, and a card
 * dropped from the deck still exists in its store.
 */
#include "cards/DeckBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "cards/Card.h"
#include "cards/CardStore.h"
#include "cards/ListShuffler.h"
#include "cards/SkillzRandom.h"
#include "platform/core/Log.h"

namespace {

constexpr Suit kSuitsInOrder[] = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};
// Ranks are made by casting 0 to 12, so the Rank enumerators must keep those values without gaps.
constexpr int kRankCount = 13;

// Returns a filtered copy in the original order.
template <class Predicate>
CardList CardsWhere(const CardList& cards, Predicate keep) {
    CardList kept;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(kept), keep);
    return kept;
}

}  // namespace

// Sets a strategy from the start, so ShuffleDeck works without a call to SetRandomizerStrategy.
DeckBuilder::DeckBuilder() : _random(std::make_unique<SkillzRandom>()) {}

// Keeps only the store's address: the store must outlive the builder and the cards' users.
DeckBuilder::DeckBuilder(CardStore& store) : DeckBuilder() {
    _store = &store;
}

DeckBuilder::~DeckBuilder() = default;

// Copies the pointers, not the cards, and does not look for duplicates.
DeckBuilder& DeckBuilder::SetCards(const CardList& cards) {
    _deck = cards;
    return *this;
}

// Null is refused because ShuffleDeck dereferences _random without a check.
DeckBuilder& DeckBuilder::SetRandomizerStrategy(std::unique_ptr<IRandomizerStrategy> strategy) {
    if (strategy == nullptr) {
        platform::Log::Warning(
            "DeckBuilder.SetRandomizerStrategy: null strategy ignored, keeping the current one");
        return *this;
    }
    _random = std::move(strategy);
    return *this;
}

DeckBuilder& DeckBuilder::ShuffleDeck() {
    ListShuffler::Shuffle(_deck, *_random);
    return *this;
}

// Replaces the deck, suit by suit with ranks rising. minRank is compared with the enumerator's
// number, not the printed one: 0 and no removed suits give 52 cards, 2 and one removed suit give 3
// * 11 = 33, and 13 or more gives none.
DeckBuilder& DeckBuilder::CreateNewOrderedDeck(int minRank, const std::vector<Suit>& removedSuits) {
    // Fetched before the deck is cleared, so a missing store throws with the old deck intact.
    CardStore& store = Store("CreateNewOrderedDeck");
    // Every match builds a deck: its lines are built only when they are kept.
    const bool logRemovals = platform::Log::IsEnabled(platform::LogLevel::Info);
    _deck.clear();
    for (Suit suit : kSuitsInOrder) {
        if (std::find(removedSuits.begin(), removedSuits.end(), suit) != removedSuits.end()) {
            if (logRemovals)
                platform::Log::Info(std::string("Removing suit ").append(SuitName(suit)));
            continue;
        }
        for (int value = 0; value < kRankCount; ++value) {
            const auto rank = static_cast<Rank>(value);
            if (value < minRank) {
                if (logRemovals)
                    platform::Log::Info(std::string("Removing card ")
                                            .append(SuitName(suit))
                                            .append(" ")
                                            .append(RankName(rank)));
                continue;
            }
            _deck.push_back(store.Create(suit, rank));
        }
    }
    return *this;
}

// Works on the caller's list and leaves _deck alone.
DeckBuilder& DeckBuilder::SwapCard(CardList& list, std::size_t indexFrom, std::size_t indexTo) {
    ListShuffler::Swap(list, indexFrom, indexTo);
    return *this;
}

// Appends 13 new cards even if the suit is already there, so the deck can then hold cards of equal
// value.
DeckBuilder& DeckBuilder::AddSuit(Suit suit) {
    CardStore& store = Store("AddSuit");
    for (int value = 0; value < kRankCount; ++value)
        _deck.push_back(store.Create(suit, static_cast<Rank>(value)));
    return *this;
}

// Duplicates are judged by pointer: an equal card that is another object is added, while null or
// the same object is ignored.
DeckBuilder& DeckBuilder::AddCard(const Card* card) {
    if (card != nullptr && std::find(_deck.begin(), _deck.end(), card) == _deck.end())
        _deck.push_back(card);
    return *this;
}

// Keeps only the cards of this suit, in their order.
DeckBuilder& DeckBuilder::IntesectSuit(Suit suit) {
    _deck = CardsWhere(_deck, [suit](const Card* card) { return card->suit == suit; });
    return *this;
}

// Compares by value, unlike AddCard.
bool DeckBuilder::HasCard(const Card& card) const {
    return std::any_of(_deck.begin(), _deck.end(),
                       [&card](const Card* held) { return held->Compare(card); });
}

// Drops every card of equal value, not just the object passed in.
DeckBuilder& DeckBuilder::RemoveCard(const Card& card) {
    std::erase_if(_deck, [&card](const Card* held) { return held->Compare(card); });
    return *this;
}

DeckBuilder& DeckBuilder::RemoveSuit(Suit suit) {
    std::erase_if(_deck, [suit](const Card* held) { return held->suit == suit; });
    return *this;
}

// Keeps each copy of the one card, so the deck ends up empty if it held none.
DeckBuilder& DeckBuilder::IntersectCard(Suit suit, Rank rank) {
    _deck = CardsWhere(_deck, [suit, rank](const Card* card) { return card->IsCard(rank, suit); });
    return *this;
}

DeckBuilder& DeckBuilder::LogCards(std::string_view message) {
    std::string line(message);
    line += ": ";
    for (std::size_t i = 0; i < _deck.size(); ++i) {
        if (i > 0)
            line += ", ";
        line += _deck[i]->ToString();
    }
    platform::Log::Info(line);
    return *this;
}

// Called before any change to the deck, so its exception leaves the builder as it was; the
// operation's name only serves the message.
CardStore& DeckBuilder::Store(const char* operation) {
    if (_store == nullptr) {
        const std::string message = std::string("DeckBuilder.") + operation +
                                    ": this builder has no card store to create cards in; "
                                    "construct it with DeckBuilder(CardStore&)";
        platform::Log::Error(message);
        throw std::logic_error(message);
    }
    return *_store;
}
