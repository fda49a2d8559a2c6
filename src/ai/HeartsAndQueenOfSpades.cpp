/*
 * Judges from the discard piles who alone has taken penalty cards, and counts the points in a card
 * list.
 */
#include "ai/HeartsAndQueenOfSpades.h"

#include "ai/HeartsAIBlackBoard.h"
#include "ai/HeartsAIValues.h"
#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/RoundDescription.h"
#include "rules/PlayerScoreTracking.h"

const BasePlayer* AIAnalysis::HeartsAndQueenOfSpades::GetPlayerWithAll(
    const HeartsAIBlackBoard& variables) {
    const HeartsAIValues* values = variables.Values();
    // Missing values give null here, where the HeartsAITaskState accessors would throw.
    const ::RoundDescription* round = values != nullptr ? values->RoundDescription() : nullptr;
    // Nobody has taken a trick before the tricks start.
    if (round == nullptr)
        return nullptr;
    const BasePlayer* candidate = nullptr;
    for (const BasePlayer* player : round->Players()) {
        if (!player->HasPenaltyCardInDiscardPile())
            continue;
        // A second taker settles it, so the remaining players are not looked at.
        if (candidate != nullptr)
            return nullptr;
        candidate = player;
    }
    return candidate;
}

int AIAnalysis::HeartsAndQueenOfSpades::PenaltyPoints(const CardList& cards) {
    // Other cards add nothing: two hearts, the queen of spades and a club give 1 + 1 + 13 = 15.
    int points = 0;
    for (const Card* card : cards) {
        if (card->suit == Suit::Hearts)
            ++points;
        else if (card->IsQueenOfSpades())
            points += PlayerScoreTracking::QueenOfSpadesPoints;
    }
    return points;
}
