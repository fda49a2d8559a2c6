/*
 * Derives one match's deck from its settings and rebuilds that deck on request. The constructor
 * first brings the minimum rank and player count into range, then builds a trial deck in a
 * temporary store and takes the card count and starting card from it; the moon points come from
 * the settings alone. BuildDeck serves both the trial and later requests with the same stored
 * settings, so a rebuilt deck matches the trial by suit and rank, though its card objects are new.
 */
#include "cards/DeckConfiguration.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "cards/CardStore.h"
#include "cards/Rank.h"
#include "platform/core/Log.h"

namespace {

constexpr int kFullDeckCount = 52;
constexpr int kRanksPerSuit = 13;
constexpr int kQueenValue = static_cast<int>(Rank::Queen);

// The opening suit is the first of these still in the deck, so Diamonds open only when Clubs are
// removed.
constexpr Suit kStartingSuitOrder[] = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};
// Hearts are never taken out to even the hands: they carry the points.
constexpr Suit kExtraRemovalSuitOrder[] = {Suit::Diamonds, Suit::Spades, Suit::Clubs};

bool Contains(const std::vector<Suit>& suits, Suit suit) {
    return std::find(suits.begin(), suits.end(), suit) != suits.end();
}

// The result points into the order array itself, which must therefore outlive it; null means every
// suit in that order is removed.
template <std::size_t N>
const Suit* FirstKeptSuit(const Suit (&order)[N], const std::vector<Suit>& removedSuits) {
    for (const Suit& suit : order) {
        if (!Contains(removedSuits, suit))
            return &suit;
    }
    return nullptr;
}

// Each name keeps a space before the comma, so two suits read "first , second "; an empty list
// gives an empty text.
std::string RemovedSuitsText(const std::vector<Suit>& removedSuits) {
    std::string text;
    for (std::size_t i = 0; i < removedSuits.size(); ++i) {
        text.append(SuitName(removedSuits[i])).append(" ");
        if (i + 1 < removedSuits.size())
            text += ", ";
    }
    return text;
}

// Writes "[DECK] " + makeLine(), building the line only when information lines are kept:
// every match configures its deck.
template <class MakeLine>
void LogDeck(MakeLine&& makeLine) {
    if (platform::Log::IsEnabled(platform::LogLevel::Info))
        platform::Log::Info("[DECK] " + makeLine());
}

// Takes `extra` cards of the first kept removal suit, from minRank upward.
void RemoveExtraCards(DeckBuilder& builder, int minRank, const std::vector<Suit>& removedSuits,
                      int extra) {
    const Suit* suit = FirstKeptSuit(kExtraRemovalSuitOrder, removedSuits);
    if (suit == nullptr) {
        platform::Log::Error("[DECK] No suit to remove " + std::to_string(extra) +
                             " extra cards from: Diamonds, Spades and Clubs are all removed; "
                             "the hands will not be even");
        return;
    }
    int removed = 0;
    // Rank values run without gaps from Two (0) to Ace (12), so counting upward takes the lowest
    // cards first. With 52 cards and 5 players, extra is 2: the Two and Three of Diamonds go,
    // leaving 50 cards, 10 each.
    for (int value = minRank; value < kRanksPerSuit && removed < extra; ++value) {
        const Card card(*suit, static_cast<Rank>(value));
        LogDeck([&card] { return "Removing: " + card.ToString(); });
        builder.RemoveCard(card);
        ++removed;
    }
    if (removed < extra)
        platform::Log::Error("[DECK] " + std::string(SuitName(*suit)) + " ran out after " +
                             std::to_string(removed) + " of " + std::to_string(extra) +
                             " extra cards; the hands will not be even");
}

// playerCount must be at least 1 because it divides the deck size; the constructor sees to that
// before the first call.
DeckBuilder BuildDeck(CardStore& store, int minRank, const std::vector<Suit>& removedSuits,
                      int playerCount) {
    DeckBuilder builder(store);
    builder.CreateNewOrderedDeck(minRank, removedSuits);
    const int size = static_cast<int>(builder.Deck().size());
    const int extra = size % playerCount;

    LogDeck([=] { return "Deck Configuration - players: " + std::to_string(playerCount); });
    LogDeck([&removedSuits] { return "Removed Suits: " + RemovedSuitsText(removedSuits); });
    LogDeck([=] {
        return "Removed Ranks: Everything under " +
               std::string(RankName(static_cast<Rank>(minRank))) + " (Not included)";
    });
    // The size was taken before the extra cards go, so this counts only whole suits and low ranks:
    // minimum rank 2 (Four) with all suits kept gives 52 - 44 = 8.
    LogDeck([=] { return "Removed " + std::to_string(kFullDeckCount - size) + " cards"; });
    LogDeck([=] {
        return "ExtraCards: " + std::to_string(size) + " % " + std::to_string(playerCount) + "=" +
               std::to_string(extra);
    });

    if (extra > 0)
        RemoveExtraCards(builder, minRank, removedSuits, extra);
    return builder;
}

// Searches upward because the extra removal may have thinned this very suit: with Clubs removed, 4
// players and minimum rank 0, 39 % 4 = 3 takes the Two, Three and Four of Diamonds, so the Five
// opens. Later suits are not tried when the first kept one has run out.
const Card* FindStartingCard(const DeckBuilder& builder, int minRank,
                             const std::vector<Suit>& removedSuits) {
    const Suit* suit = FirstKeptSuit(kStartingSuitOrder, removedSuits);
    for (int value = minRank; suit != nullptr && value < kRanksPerSuit; ++value) {
        const Card candidate(*suit, static_cast<Rank>(value));
        const auto& deck = builder.Deck();
        const auto found = std::find_if(deck.begin(), deck.end(),
                                        [&](const Card* card) { return card->Compare(candidate); });
        if (found != deck.end())
            return *found;
    }
    throw std::out_of_range("Not enough cards in suit to build a proper deck!");
}

// One point per kept heart plus 13 for the queen of spades: minimum rank 0 gives 13 + 13 = 26, 2
// gives 11 + 13 = 24, and 11 gives 2, the king and ace of hearts alone.
int PointsForShootTheMoon(int minRank, const std::vector<Suit>& removedSuits) {
    int points = 0;
    if (!Contains(removedSuits, Suit::Hearts))
        points += kRanksPerSuit - minRank;
    // Counted whenever the queen is in the ordered deck, even if the extra removal took it.
    if (!Contains(removedSuits, Suit::Spades) && minRank <= kQueenValue)
        points += kRanksPerSuit;
    return points;
}

int AtLeastOnePlayer(int playerCount) {
    if (playerCount >= 1)
        return playerCount;
    platform::Log::Warning("[DECK] Player count " + std::to_string(playerCount) +
                           " is not playable; using 1");
    return 1;
}

// A negative rank would inflate the heart points, -1 counting 14 hearts. There is no upper limit
// here: above 12 no card can open, and FindStartingCard throws.
int NonNegativeMinRank(int minRank) {
    if (minRank >= 0)
        return minRank;
    platform::Log::Warning("[DECK] Minimum rank " + std::to_string(minRank) +
                           " is below Two; keeping every rank");
    return 0;
}

}  // namespace

DeckConfiguration::DeckConfiguration(int minRank, std::vector<Suit> removedSuits, int playerCount)
    : _minRank(NonNegativeMinRank(minRank)),
      _removedSuits(std::move(removedSuits)),
      _playerCount(AtLeastOnePlayer(playerCount)) {
    CardStore store;
    const DeckBuilder deck = GetDeckWithCorrectAmountOfCards(store);
    _cardCount = static_cast<int>(deck.Deck().size());

    const Card* starting = FindStartingCard(deck, _minRank, _removedSuits);
    // Copied by suit and rank, because the card found belongs to the local store, which ends with
    // this constructor.
    _startingCard = std::make_shared<const Card>(starting->suit, starting->rank);
    LogDeck([this] { return "Starting card " + _startingCard->ToString(); });

    // Comes after FindStartingCard, which has already thrown for a minimum rank above 12, so the
    // heart count cannot go negative.
    _pointsRequiredForShootTheMoon = PointsForShootTheMoon(_minRank, _removedSuits);
    LogDeck([this] {
        return "PointsRequiredForShootTheMoon (13 hearts - " + std::to_string(_minRank) + " = " +
               std::to_string(kRanksPerSuit - _minRank) + ") " +
               std::to_string(_pointsRequiredForShootTheMoon);
    });
}

bool DeckConfiguration::IsStartingCard(const Card& card) const {
    return card.Compare(*_startingCard);
}

DeckBuilder DeckConfiguration::GetDeckWithCorrectAmountOfCards(CardStore& store) const {
    return BuildDeck(store, _minRank, _removedSuits, _playerCount);
}
