/*
 * Turns the engine's pass and trick requests into answers. A request goes to the brain together
 * with a callback into Reply, or, for a planned mistake, straight to Reply; Reply fills the shared
 * answer record and raises OnCardsSelected. The callbacks capture this player, so the destructor
 * has to cancel whatever the brain still holds.
 */
#include "ai/BehaviourTreePlayer.h"

#include <algorithm>
#include <utility>

#include "ai/HeartsAIBrain.h"
#include "cards/Card.h"
#include "engine/events/TrickTurnInfo.h"
#include "rules/RulesController.h"

namespace {

// One entry per trick card the bot will play in the whole match.
int TrickCardsOfMatch(const RulesController& rules) {
    // At least one player, so the division cannot fail. It runs before the multiplication and
    // drops leftover cards: 52 cards, 4 players and 3 rounds give 13 * 3 = 39 entries.
    const int players = std::max(rules.players_Amount(), 1);
    return rules.CurrentDeckConfiguration().CardCount() / players * rules.rounds_Amount();
}

}  // namespace

BehaviourTreePlayer::BehaviourTreePlayer(const RulesController& rulesController,
                                         HeartsAIBrain& brain, std::string name)
    : BasePlayer(rulesController, std::move(name)),
      _brain(brain),
      _handicap(rulesController.min_difficulty(), rulesController.max_difficulty(),
                TrickCardsOfMatch(rulesController),
                static_cast<float>(rulesController.max_bot_error_rate())) {
    _brain->Values().SetPlayer(*this);
}

BehaviourTreePlayer::~BehaviourTreePlayer() {
    // Null when the brain was destroyed first; there is then no request to cancel.
    if (HeartsAIBrain* brain = _brain.Get())
        brain->CancelRequestOf(*this);
}

void BehaviourTreePlayer::RequestThreeCards() {
    _brain->ResolvePass(Cards(), [this](const CardList& selection) { Reply(selection); });
}

void BehaviourTreePlayer::HandleTrickCards(const CardList& cards,
                                           const RoundDescription& roundDescription) {
    // Asking consumes one entry of the plan, so ask exactly once per request.
    if (_handicap.AmIGoingToCommitAMistake()) {
        const Card* first = cards.front();
        if (Utility::IsDebugLogOn(PLAYER_INFO))
            Utility::ConditionalDebugLog(PLAYER_INFO,
                                         "[AI] Woops! Randomly selected " + first->ToString());
        Reply(CardList{first});
        return;
    }
    _brain->ResolveTrick(cards, roundDescription,
                         [this](const CardList& selection) { Reply(selection); });
}

void BehaviourTreePlayer::Reply(const CardList& cards) {
    if (Utility::IsDebugLogOn(PLAYER_INFO))
        Utility::ConditionalDebugLog(PLAYER_INFO, "[" + Name() + "] Complete!");
    // Assigned, not copied into a new list: the record's buffer is reused.
    _answer.SelectedCards.assign(cards.begin(), cards.end());
    OnCardsSelected(this, &_answer);
}
