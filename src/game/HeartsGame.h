#pragma once

#include <memory>
#include <vector>

#include "cards/CardList.h"
#include "cards/CardStore.h"
#include "services/UtilityLogging.h"

class BasePlayer;
class HeartsGameRound;
class IEventInfo;
class ISeatBrains;
class RulesController;
class ScoreController;

// One match: seats the human and the bots, deals every hand from the tournament
// generator, marks one bot golden per hand and moves from hand to hand until the
// configured number has been played ("OnGameEnded").
//
// The table drives it over the bus: "OnDealingAnimationComplete" starts the dealt
// hand, "OnNextRoundRequested" ends the match or deals the next one. Its tournament
// draws, in order: each bot's handicap (while seating), the first shuffle, the first
// golden opponent, then one shuffle per later hand.
class HeartsGame {
public:
    static inline Utility::ConditionalDebug GAME_INFO{true, "HeartsGame"};

    // Bots are named by this and their number, from 1: "Bot1".
    static constexpr const char* BOT_NAME_PREFIX = "Bot";
    static constexpr const char* HUMAN_PLAYER_NAME = "Human Player";

    // Seats, deals the first hand and announces "OnGameStart" (before CurrentRound
    // exists). The controllers and the brains must outlive the game.
    HeartsGame(const RulesController& rulesController, ScoreController& scoreController,
               ISeatBrains& seatBrains);
    ~HeartsGame();
    HeartsGame(const HeartsGame&) = delete;
    HeartsGame& operator=(const HeartsGame&) = delete;

    // Seat order: the human first, then the bots.
    const std::vector<BasePlayer*>& Players() const { return _players; }
    // Zero-based index of the hand in play.
    int RounsCounter() const { return _roundCounter; }
    bool IsLastRound() const;
    // "OnGameEnded" has been announced.
    bool HasEnded() const { return _hasEnded; }
    const HeartsGameRound& CurrentRound() const { return *_currentRound; }

    // "OnDealingAnimationComplete": the dealt hand starts; ignored (with a warning) when
    // no dealt hand is waiting.
    void OnDealingAnimationComplete(const void* sender, const IEventInfo* info);
    // "OnNextRoundRequested": the match ends after its last hand, or the next is dealt.
    void RestarNewRound(const void* sender, const IEventInfo* info);

    // The configured deck, shuffled by the tournament generator.
    CardList CreateRandomizedDeck();
    // Player k gets the k-th block of deck size / players cards; the rest is not dealt.
    void DealCards(const CardList& deck);
    // Marks exactly one bot golden: a draw on the first hand, afterwards the bot with
    // the fewest penalty points in the hand just played (the earlier seat on a tie).
    void SetUpGoldenOpponent();

    // The bot seat numbers for a player count: 0, 1, 2 with four players, else 0 and 2.
    static std::vector<int> BotSeatsFor(int playersAmount);

private:
    const RulesController& rulesController;
    CardStore _cardStore;
    std::vector<std::unique_ptr<BasePlayer>> _seats;
    std::vector<BasePlayer*> _players;
    int _roundCounter = 0;
    std::unique_ptr<HeartsGameRound> _currentRound;
    // Dealt, and the table has not yet reported the deal's end.
    bool _dealtHandWaiting = false;
    bool _hasEnded = false;
};
