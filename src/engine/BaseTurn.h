#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
    // after the turn is gone, is logged under `callbackName` (a literal) and
    // ignored, so a table that answers twice cannot advance the hand twice.
    std::function<void(int)> OnceFromTable(const char* callbackName, std::function<void(int)> step);

    // The hand's list, in playing order; the hand rotates it between turns.
    std::vector<BasePlayer*>& _players;
    RoundDescription& _roundDescription;

private:
    void SubscribeToPlayers();
    void UnsubscribeFromPlayers();

    // What the table's callbacks of one turn share; it outlives the turn while the
    // table holds any of them. Made with the first callback, then shared, so handing
    // out another costs no more.
    struct TableCallbacks {
        static constexpr int kMaxCallbacks = 64;
        bool turnIsOver = false;
        int handedOut = 0;
        // One bit per callback handed out: set once it has run.
        std::uint64_t used = 0;
    };
    // One callback handed out. The function the table gets holds only a shared pointer to
    // it, so the table's copies of that function share one step instead of copying it.
    struct TableTicket {
        std::shared_ptr<TableCallbacks> callbacks;
        std::uint64_t bit;
        const char* callbackName;
        std::function<void(int)> step;
    };

    CompletionCallback _onComplete;
    bool _started = false;
    bool _listeningToPlayers = false;
    std::shared_ptr<TableCallbacks> _tableCallbacks;
};
