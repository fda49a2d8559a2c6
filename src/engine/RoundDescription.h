#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "cards/Rank.h"
#include "cards/Suit.h"
#include "engine/InsertionOrderedMap.h"
#include "engine/TrickInfo.h"

class BasePlayer;
class Card;

// One hand, shared by all of its turns and read by the players when they choose
// a card. The player list is the hand's own list, not a copy: when the hand
// rotates it so the trick winner leads, every turn and every reader sees it.
class RoundDescription {
public:
    // Logs "Round Restarted". `players` must outlive the description.
    RoundDescription(std::vector<BasePlayer*>& players, int roundIndex,
                     Suit suitOfRoundStartingCard, Rank rankOfRoundStartingCard);

    RoundDescription(const RoundDescription&) = delete;
    RoundDescription& operator=(const RoundDescription&) = delete;

    // Playing order of the current trick, its leader first.
    std::vector<BasePlayer*>& Players() const { return *_players; }

    // The first card of a trick sets the led suit; the card goes into both the
    // map and the trick record.
    void AddPlayedCard(const Card* card, const BasePlayer* player);
    // Empties the trick: no cards, no led suit, a fresh trick record.
    void ClearCardsPlayed();
    bool IsQueenOfSpadesInADiscardPile() const;
    // Whether `player` has failed to follow `suit` in this hand, which the whole table
    // has seen: it holds no card of that suit any more.
    bool HasShownVoidIn(const BasePlayer* player, Suit suit) const;

    // Absent before the first card of a trick.
    std::optional<Suit> CurrentSuit;
    // A heart has been played in this hand.
    bool BrokenHearts = false;
    // True until the first trick's winner has been shown.
    bool IsFirstTrick = true;
    // Zero-based index of the hand in the match.
    int RoundIndex = 0;
    // The current trick, in playing order.
    InsertionOrderedMap<const BasePlayer*, const Card*> CardsPlayedInTrick;
    TrickInfo CurrentTrickInfo;
    // The configured card that leads the hand's first trick.
    Rank RankOfRoundStartingCard;
    Suit SuitOfRoundStartingCard;

private:
    std::vector<BasePlayer*>* _players;
    // Every suit a player has failed to follow this hand.
    std::vector<std::pair<const BasePlayer*, Suit>> _shownVoids;
};
