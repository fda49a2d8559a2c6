#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "cards/Rank.h"
#include "cards/Suit.h"
#include "services/UtilityLogging.h"

class BaseTurn;
class BasePlayer;
class RoundDescription;

// One hand: a passing turn, then one trick turn per card in hand. The holder of the
// starting card leads the first trick, every trick's winner the next; after the last
// trick the players are ranked by their match totals ("OnRoundResults").
//
// The playing order is one list, rotated in place so the leader is first; the hand's
// description and its turns see the same list, and it carries over to the next hand.
class HeartsGameRound {
public:
    static inline Utility::ConditionalDebug ROUND_INFO{true, "HeartsGameRound"};

    // Copies the seat list; the players must outlive the round.
    explicit HeartsGameRound(const std::vector<BasePlayer*>& players);
    ~HeartsGameRound();
    HeartsGameRound(const HeartsGameRound&) = delete;
    HeartsGameRound& operator=(const HeartsGameRound&) = delete;

    // Starts hand `roundIndex`: a fresh description, the hand's turns, and the passing
    // turn running.
    void SetUpNewRound(int roundIndex, Suit suitOfRoundStartingCard, Rank rankOfRoundStartingCard);
    // Rotates the playing order left `index` times, so that player leads.
    void SetLeadPlayer(int index);
    // The first player holding the hand's starting card leads.
    void SetLeadPlayerWithTwoOfClubs();
    // Every tracker books the hand; the players, sorted by match total, get their places.
    void CalculateResult();

    // Playing order, the current leader first.
    const std::vector<BasePlayer*>& PlayersInOrder() const { return _playersInOrder; }
    // Null before the first hand starts.
    const RoundDescription* CurrentRoundDescription() const { return _roundDescription.get(); }
    // Turns of the hand not yet completed, the running one included.
    int RemainingTurns() const { return static_cast<int>(_turns.size()); }

    // The places of `players` by total penalty points, fewest first, in place. Equal
    // totals keep their order with four or more players; with two or three the
    // compare-exchange steps (first, second), (first, third), (second, third) swap
    // only a strictly larger total forward, which can reorder equal ones.
    static void SortByTotals(std::vector<BasePlayer*>& players);

private:
    void StartNextTurn();
    void OnTurnComplete(int leadPlayerIndex);
    void OnPassingTurnComplete(int leadPlayerIndex);

    std::deque<std::unique_ptr<BaseTurn>> _turns;
    std::vector<BasePlayer*> _playersInOrder;
    std::unique_ptr<RoundDescription> _roundDescription;
};
