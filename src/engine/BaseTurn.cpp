#include "engine/BaseTurn.h"

#include <algorithm>
#include <utility>

#include "engine/BasePlayer.h"
#include "engine/RoundDescription.h"

BaseTurn::BaseTurn(RoundDescription& roundDescription)
    : _players(roundDescription.Players()), _roundDescription(roundDescription) {}

BaseTurn::~BaseTurn() {
    UnsubscribeFromPlayers();
}

void BaseTurn::Start(CompletionCallback onComplete) {
    if (_started) {
        Utility::DebugWarning(TURN_INFO.systemName, "A turn was started twice; ignored");
        return;
    }
    _started = true;
    Utility::ConditionalDebugLog(TURN_INFO,
                                 "------------------- NEW TURN START -------------------");
    SubscribeToPlayers();
    _onComplete = [onComplete = std::move(onComplete)](int leadPlayer) {
        Utility::ConditionalDebugLog(TURN_INFO,
                                     "------------------- TURN OVER -------------------");
        if (onComplete)
            onComplete(leadPlayer);
    };
    TurnStart();
}

bool BaseTurn::HaveAllPlayersDecided() const {
    return std::all_of(_players.begin(), _players.end(),
                       [](const BasePlayer* player) { return !player->SelectedCards().empty(); });
}

void BaseTurn::OnTurnComplete(int leadPlayer) {
    for (BasePlayer* player : _players)
        player->ClearPassingCardsDecisions();
    UnsubscribeFromPlayers();
    // The owner may destroy this turn inside the report, so the report runs from
    // the stack rather than from the turn.
    const CompletionCallback report = std::move(_onComplete);
    _onComplete = nullptr;
    report(leadPlayer);
}

std::function<void(int)> BaseTurn::OnceFromTable(std::string callbackName,
                                                 std::function<void(int)> step) const {
    return [turn = std::weak_ptr<int>(_lifetime), used = std::make_shared<bool>(false),
            callbackName = std::move(callbackName), step = std::move(step)](int index) {
        if (*used) {
            Utility::DebugWarning(TURN_INFO.systemName,
                                  "The table called " + callbackName + " twice; ignored");
            return;
        }
        *used = true;
        if (turn.expired()) {
            Utility::DebugWarning(TURN_INFO.systemName, "The table called " + callbackName +
                                                            " after its turn was over; ignored");
            return;
        }
        step(index);
    };
}

void BaseTurn::SubscribeToPlayers() {
    for (BasePlayer* player : _players)
        player->OnDecisionMade.Subscribe(
            BasePlayer::DecisionCallback::Bind<&BaseTurn::OnDecisionMade>(this));
    _listeningToPlayers = true;
}

void BaseTurn::UnsubscribeFromPlayers() {
    if (!_listeningToPlayers)
        return;
    for (BasePlayer* player : _players)
        player->OnDecisionMade.Unsubscribe(
            BasePlayer::DecisionCallback::Bind<&BaseTurn::OnDecisionMade>(this));
    _listeningToPlayers = false;
}
