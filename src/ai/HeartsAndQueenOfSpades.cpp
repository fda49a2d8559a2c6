#include "ai/HeartsAndQueenOfSpades.h"

#include <algorithm>

#include "ai/HeartsAIBlackBoard.h"
#include "ai/HeartsAIValues.h"
#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/RoundDescription.h"

namespace {

bool HasTakenPenaltyCard(const BasePlayer& player) {
    const CardList& pile = player.DiscardPile();
    return std::any_of(pile.begin(), pile.end(), [](const Card* card) {
        return card->suit == Suit::Hearts || card->IsQueenOfSpades();
    });
}

}  // namespace

const BasePlayer* AIAnalysis::HeartsAndQueenOfSpades::GetPlayerWithAll(
    const HeartsAIBlackBoard& variables) {
    const HeartsAIValues* values = variables.Values();
    const ::RoundDescription* round = values != nullptr ? values->RoundDescription() : nullptr;
    // Nobody has taken a trick before the tricks start.
    if (round == nullptr)
        return nullptr;
    const BasePlayer* candidate = nullptr;
    for (const BasePlayer* player : round->Players()) {
        if (!HasTakenPenaltyCard(*player))
            continue;
        if (candidate != nullptr)
            return nullptr;
        candidate = player;
    }
    return candidate;
}
