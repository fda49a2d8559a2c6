/*
 * Holds the frame that every kind of turn shares: Start listens to the players and hands over to
 * the subclass's TurnStart, and OnTurnComplete clears the selections, stops listening and reports
 * the next leader. Callbacks given to the table may outlive the turn, so their bookkeeping sits in
 * a shared block that the destructor marks as over.
 */
#include "engine/BaseTurn.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/BasePlayer.h"
#include "engine/RoundDescription.h"

BaseTurn::BaseTurn(RoundDescription& roundDescription)
    : _players(roundDescription.Players()), _roundDescription(roundDescription) {}

// The players' bindings hold this turn's address and must go before it does. The flag then stops
// table callbacks still held elsewhere from running a step on a destroyed turn.
BaseTurn::~BaseTurn() {
    UnsubscribeFromPlayers();
    if (_tableCallbacks)
        _tableCallbacks->turnIsOver = true;
}

void BaseTurn::Start(CompletionCallback onComplete) {
    if (_started) {
        Utility::DebugWarning(TURN_INFO.systemName, "A turn was started twice; ignored");
        return;
    }
    _started = true;
    Utility::ConditionalDebugLog(TURN_INFO,
                                 "------------------- NEW TURN START -------------------");
    // Listening and storing the callback come before TurnStart, because players may answer inside
    // it and their reports must find both in place.
    SubscribeToPlayers();
    _onComplete = std::move(onComplete);
    TurnStart();
}

bool BaseTurn::HaveAllPlayersDecided() const {
    return std::all_of(_players.begin(), _players.end(),
                       [](const BasePlayer* player) { return !player->SelectedCards().empty(); });
}

void BaseTurn::OnTurnComplete(int leadPlayer) {
    for (BasePlayer* player : _players)
        player->ClearPassingCardsDecisions();
    // Comes before the report, since the next turn may start inside it and this one must not hear
    // that turn's decisions.
    UnsubscribeFromPlayers();
    // The owner may destroy this turn inside the report, so the report runs from
    // the stack rather than from the turn.
    const CompletionCallback report = std::move(_onComplete);
    // A moved-from function has an unspecified state; emptying it makes sure a second completion
    // reports nothing.
    _onComplete = nullptr;
    Utility::ConditionalDebugLog(TURN_INFO, "------------------- TURN OVER -------------------");
    if (report)
        report(leadPlayer);
}

std::function<void(int)> BaseTurn::OnceFromTable(const char* callbackName,
                                                 std::function<void(int)> step) {
    if (!_tableCallbacks)
        _tableCallbacks = std::make_shared<TableCallbacks>();
    TableCallbacks& callbacks = *_tableCallbacks;
    // The highest usable shift of a 64-bit mask is 63, so a 65th callback has no bit and is
    // refused.
    if (callbacks.handedOut == TableCallbacks::kMaxCallbacks)
        throw std::logic_error("BaseTurn: a turn handed the table more than 64 callbacks");
    // The third callback finds handedOut at 2, gets bit 4 and leaves the count at 3.
    const std::uint64_t bit = std::uint64_t{1} << callbacks.handedOut++;
    auto ticket = std::make_shared<const TableTicket>(
        TableTicket{_tableCallbacks, bit, callbackName, std::move(step)});
    return [ticket = std::move(ticket)](int index) {
        TableCallbacks& shared = *ticket->callbacks;
        if ((shared.used & ticket->bit) != 0) {
            Utility::DebugWarning(TURN_INFO.systemName, std::string("The table called ") +
                                                            ticket->callbackName +
                                                            " twice; ignored");
            return;
        }
        // Set before the step runs, so a call arriving from inside the step already counts as the
        // second. A late call is marked too.
        shared.used |= ticket->bit;
        if (shared.turnIsOver) {
            Utility::DebugWarning(TURN_INFO.systemName, std::string("The table called ") +
                                                            ticket->callbackName +
                                                            " after its turn was over; ignored");
            return;
        }
        ticket->step(index);
    };
}

void BaseTurn::SubscribeToPlayers() {
    for (BasePlayer* player : _players)
        player->OnDecisionMade.Subscribe(
            BasePlayer::DecisionCallback::Bind<&BaseTurn::OnDecisionMade>(this));
    _listeningToPlayers = true;
}

// Reached from both OnTurnComplete and the destructor; the flag makes the second pass do nothing,
// without touching the player list.
void BaseTurn::UnsubscribeFromPlayers() {
    if (!_listeningToPlayers)
        return;
    for (BasePlayer* player : _players)
        player->OnDecisionMade.Unsubscribe(
            BasePlayer::DecisionCallback::Bind<&BaseTurn::OnDecisionMade>(this));
    _listeningToPlayers = false;
}
