#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/UtilityLogging.h"

class BasePlayer;
class RoundDescription;

// One step of a hand: asks every player for a decision, resolves it once all have
// answered, waits for the table's animations and hands back the position of the
// player who leads next.
// - Players may answer from inside the request or on a later frame: every report
//   is tested with HaveAllPlayersDecided.
// - The table answers through events and callbacks on a later frame, never from
//   inside the dispatch that asked.
// - The owner may destroy the turn from inside the completion callback.
// - A turn must not outlive the players of its hand.
class BaseTurn {
public:
    static inline Utility::ConditionalDebug TURN_INFO{false, "BaseTurn"};

    // Receives the position, in the hand's player list, of the next leader.
    using CompletionCallback = std::function<void(int leadPlayerIndex)>;

    virtual ~BaseTurn();
    BaseTurn(const BaseTurn&) = delete;
    BaseTurn& operator=(const BaseTurn&) = delete;

    // Listens to every player's decisions and asks for them. A turn runs once: a
    // second Start is logged and ignored.
    void Start(CompletionCallback onComplete);
    // Every player's selection is non-empty.
    bool HaveAllPlayersDecided() const;

protected:
    explicit BaseTurn(RoundDescription& roundDescription);

    virtual void TurnStart() = 0;
    virtual void OnDecisionMade(const BasePlayer& player) = 0;

    // Clears every selection, stops listening to the players and reports
    // leadPlayer. Touches nothing of the turn after the report.
    void OnTurnComplete(int leadPlayer);

    // A callback for the table that runs `step` once. A second call, or a call
    // after the turn is gone, is logged under `callbackName` and ignored, so a
    // table that answers twice cannot advance the hand twice.
    std::function<void(int)> OnceFromTable(std::string callbackName,
                                           std::function<void(int)> step) const;

    // The hand's list, in playing order; the hand rotates it between turns.
    std::vector<BasePlayer*>& _players;
    RoundDescription& _roundDescription;

private:
    void SubscribeToPlayers();
    void UnsubscribeFromPlayers();

    CompletionCallback _onComplete;
    bool _started = false;
    bool _listeningToPlayers = false;
    // Expires with the turn; the table's callbacks check it before calling in.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};
