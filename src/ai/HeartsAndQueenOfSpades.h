#pragma once

#include "ai/AIAnalysis.h"
#include "cards/CardList.h"

class BasePlayer;
class HeartsAIBlackBoard;

// Who can still be shooting the moon.
class AIAnalysis::HeartsAndQueenOfSpades {
public:
    HeartsAndQueenOfSpades() = delete;

    // The single player of the hand whose discard pile holds a heart or the queen of
    // spades; null when nobody or more than one player has taken such a card. Only that
    // player can still take every penalty card. Reads the hand's round description, so
    // only on trick requests.
    static const BasePlayer* GetPlayerWithAll(const HeartsAIBlackBoard& variables);

    // One point per heart among `cards`, 13 for the queen of spades.
    static int PenaltyPoints(const CardList& cards);
};
