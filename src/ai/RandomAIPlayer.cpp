/*
 * Answers each request at once, inside the call, with the first cards offered; nothing is drawn at
 * random.
 */
#include "ai/RandomAIPlayer.h"

#include <algorithm>
#include <utility>

#include "cards/Card.h"
#include "engine/events/TrickTurnInfo.h"

RandomAIPlayer::RandomAIPlayer(const RulesController& rulesController, std::string name)
    : BasePlayer(rulesController, std::move(name)) {}

void RandomAIPlayer::RequestThreeCards() {
    const CardList& hand = Cards();
    TrickTurnInfo info;
    // A hand of fewer than three cards is selected whole.
    info.SelectedCards.assign(hand.begin(), hand.begin() + std::min<std::size_t>(hand.size(), 3));
    OnCardsSelected(this, &info);
}

void RandomAIPlayer::HandleTrickCards(const CardList& cards, const RoundDescription&) {
    // Tested first so that no text is built while the log is off.
    if (Utility::IsDebugLogOn(PLAYER_INFO)) {
        for (const Card* card : cards)
            Utility::ConditionalDebugLog(
                PLAYER_INFO, "Playable cards for " + Name() + ": " + card->ToString() + " \n");
    }
    TrickTurnInfo info;
    // The list must not be empty, as front() needs a card.
    info.SelectedCards = {cards.front()};
    OnCardsSelected(this, &info);
}
