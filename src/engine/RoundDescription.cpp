/*
 * Tracks the state of a hand: the current trick's cards and suit, and the suits players have shown
 * they lack.
 */
#include "engine/RoundDescription.h"

#include <algorithm>

#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/BaseTurn.h"

// Keeps a pointer to the caller's player list, which must outlive this object.
RoundDescription::RoundDescription(std::vector<BasePlayer*>& players, int roundIndex,
                                   Suit suitOfRoundStartingCard, Rank rankOfRoundStartingCard)
    : RoundIndex(roundIndex),
      RankOfRoundStartingCard(rankOfRoundStartingCard),
      SuitOfRoundStartingCard(suitOfRoundStartingCard),
      _players(&players) {
    Utility::ConditionalDebugLog(BaseTurn::TURN_INFO, "Round Restarted");
}

void RoundDescription::AddPlayedCard(const Card* card, const BasePlayer* player) {
    // Must run before the card is stored, since an empty trick marks the lead. If clubs lead and a
    // player adds a heart, that player is recorded once as void in clubs.
    if (CardsPlayedInTrick.Empty())
        CurrentSuit = card->suit;
    else if (card->suit != *CurrentSuit && !HasShownVoidIn(player, *CurrentSuit))
        _shownVoids.emplace_back(player, *CurrentSuit);
    CardsPlayedInTrick.Set(player, card);
    CurrentTrickInfo.AddPlayedCard(player, card);
}

// Shown voids are kept, so they carry over to later tricks.
void RoundDescription::ClearCardsPlayed() {
    CurrentSuit.reset();
    CardsPlayedInTrick.Clear();
    CurrentTrickInfo.Clear();
}

bool RoundDescription::HasShownVoidIn(const BasePlayer* player, Suit suit) const {
    return std::find(_shownVoids.begin(), _shownVoids.end(), std::pair(player, suit)) !=
           _shownVoids.end();
}

bool RoundDescription::IsQueenOfSpadesInADiscardPile() const {
    return std::any_of(_players->begin(), _players->end(), [](const BasePlayer* player) {
        return player->HasQueenOfSpadesInDiscardPile();
    });
}
