#pragma once

#include <optional>
#include <vector>

#include "cards/Suit.h"
#include "engine/TrickCardPlayInfo.h"
#include "engine/TrickState.h"

class BasePlayer;
class Card;

// The trick in play, as the bots read it: the cards in playing order, the led
// suit, who is winning so far and whether a heart or the queen of spades is in it.
class TrickInfo {
public:
    bool HaveHeartsBeenPlayed = false;
    bool HasQueenOfSpadesBeenPlayed = false;
    // Absent until the first card of the trick.
    std::optional<Suit> CurrentSuit;
    std::vector<TrickCardPlayInfo> CardsPlayedInTrick;
    // The player winning the trick so far and that player's card; null while empty.
    const BasePlayer* LeadPlayer = nullptr;
    const Card* LeadCard = nullptr;

    bool HasYetToBeOpened() const { return CardsPlayedInTrick.empty(); }
    // Closing means three cards lie in the trick: at a three-player table the
    // trick is then complete and nobody is left to see it.
    TrickState GetTrickState() const;
    // The first card sets the led suit; a later one takes the lead only with the
    // lead card's suit and a higher rank.
    void AddPlayedCard(const BasePlayer* player, const Card* card);
    void Clear();
};
