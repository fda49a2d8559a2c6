/*
 * Turns a request for cards into an answer through the seat's behaviour tree. Passing and trick
 * requests share Resolve, which stores the cards, refreshes _values, keeps the callback and starts
 * the tree. The tree's tasks write their choice into those same values, and OnComplete settles,
 * checks and hands back the selection. Awake must have run first, since it finds the tree and
 * binds the values to it.
 */
#include "ai/HeartsAIBrain.h"

#include <algorithm>
#include <utility>

#include "ai/BotsConfig.h"
#include "ai/HeartsAIBlackBoard.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

void HeartsAIBrain::Awake() {
    _BehaviourTree = gameObject().GetComponentInChildren<platform::bt::BehaviourTreeOwner>(true);
    if (_BehaviourTree != nullptr)
        HeartsAIBlackBoard::BindValues(_BehaviourTree->blackboard(), _values);
    else
        platform::Log::Error("HeartsAIBrain :: " + ToString() + " has no behaviour tree below it");
    // Without a BotsConfig the values keep their default strategies.
    if (const BotsConfig* config = BotsConfig::Instance())
        _values.SetStrats(config->GlobalStrategy());
}

void HeartsAIBrain::ResolvePass(const CardList& cardsAvaliableToPlay, HeartsAIResponse callback) {
    if (const platform::Transform* seat = transform().parent())
        Utility::ConditionalDebugLog(DEBUG_BRAIN, seat->gameObject().name());
    // The null round description marks a pass; Resolve derives the pass flag from it.
    Resolve(cardsAvaliableToPlay, nullptr, std::move(callback));
}

void HeartsAIBrain::ResolveTrick(const CardList& cardsAvaliableToPlay,
                                 const RoundDescription& roundDescription,
                                 HeartsAIResponse callback) {
    // The values keep this address, so the description must live until the tree has answered.
    Resolve(cardsAvaliableToPlay, &roundDescription, std::move(callback));
}

void HeartsAIBrain::Resolve(const CardList& cards, const RoundDescription* roundDescription,
                            HeartsAIResponse callback) {
    // Assigned, not copied into a new list, so the buffer is reused from request to request.
    _requestCards.assign(cards.begin(), cards.end());
    // UpdateValues keeps a pointer to the list it gets, so it is given the brain's own copy,
    // already filled.
    _values.UpdateValues(_requestCards, roundDescription, roundDescription == nullptr);
    _callback = std::move(callback);
    if (_BehaviourTree == nullptr) {
        // With no tree the callback runs inside the request call itself.
        OnComplete(false);
        return;
    }
    _BehaviourTree->RunTree([this](bool success) { OnComplete(success); });
}

void HeartsAIBrain::CancelRequestOf(const BasePlayer& player) {
    if (!_values.IsMe(&player))
        return;
    _callback = nullptr;
    if (_BehaviourTree != nullptr)
        _BehaviourTree->CancelRuns();
}

void HeartsAIBrain::OnComplete(bool res) {
    // Must come before the check below: on a pass it fills the selection from the tree's marks.
    _values.CalculateDecision();
    if (!res)
        platform::Log::Error(NO_ANSWER_ERROR);
    if (!IsAnswerToThisRequest()) {
        // A trick tree that set no decision would otherwise answer with an earlier trick's
        // card, one the bot may no longer hold.
        platform::Log::Error(STALE_ANSWER_ERROR);
        // An empty request selects nothing, so the callback gets an empty list.
        _values.SetDecision(_requestCards.empty() ? nullptr : _requestCards.front());
    }
    if (!_callback)
        return;
    // Taken off first: answering may well bring the next request.
    HeartsAIResponse callback = std::move(_callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _callback = nullptr;
    callback(_values.SelectedCards());
}

bool HeartsAIBrain::IsAnswerToThisRequest() const {
    if (_values.TurnDecision && _values.TurnDecision->IsPassingTurn())
        return true;
    const CardList& selected = _values.SelectedCards();
    // Cards are compared by pointer, and an empty selection fails on its size.
    return selected.size() == 1 && std::find(_requestCards.begin(), _requestCards.end(),
                                             selected.front()) != _requestCards.end();
}
