#pragma once

#include "cards/CardList.h"
#include "services/UtilityLogging.h"

class BasePlayer;
class IEventInfo;
class RulesController;
struct ScoreTracking;

// One player's penalty points: one per heart and 13 for the queen of spades won in
// tricks, the hand's points and the match total that ranks the players after each hand.
// It detects shooting the moon (the deck's required points collected in one hand while
// nobody else collected any) and tells the other trackers over the bus:
// "OpponentReceivedQueen" (before the trick's hearts), "OpponentReceiveHearts" and
// "OnShootingToTheMoon". A tracker ignores its own announcements: they are about its
// own cards, not another player's.
//
// Subscribes on construction; Destroy() (also run by the destructor) unsubscribes.
class PlayerScoreTracking {
public:
    static constexpr int QueenOfSpadesPoints = 13;

    static inline Utility::ConditionalDebug SCORE_TRACKING_INFO{false, "PlayerScoreTracking"};
    static inline Utility::ConditionalDebug SHOOTING_TO_THE_MOON_INFO{true, "PlayerScoreTracking"};

    // `player` owns this tracker. Both references must outlive it.
    PlayerScoreTracking(const RulesController& rulesController, const BasePlayer& player);
    virtual ~PlayerScoreTracking();
    PlayerScoreTracking(const PlayerScoreTracking&) = delete;
    PlayerScoreTracking& operator=(const PlayerScoreTracking&) = delete;

    // The place after the last hand, 0 = first.
    int PlayerRoundRank() const { return _playerRoundRank; }
    virtual void SetPlayerRoundRank(int rank);
    // Penalty points of the current hand.
    int HeartsInCurrentHand() const { return _heartsInCurrentHand; }
    bool HasQueenSpades() const { return _hasQueenSpades; }
    // Penalty points collected this hand while nobody else collected any.
    int ShootingToTheMoonCounter() const { return _shootingToTheMoonCounter; }
    // Penalty points of the finished hands.
    int HeartsInTotal() const { return _heartsInTotal; }
    const BasePlayer& ReferencePlayer() const { return _referencePlayer; }

    // The cards of a trick this player won.
    virtual void OnCardsReceived(const CardList& cards);
    // End of a hand: its points join the total.
    void CalculateHearts();
    void Destroy();

    // "NewRoundStart": a new hand, nothing collected yet (the total stays).
    virtual void OnNewRound(const void* sender, const IEventInfo* eventInfo);
    // "OpponentReceiveHearts", "OpponentReceivedQueen", "OnShootingToTheMoon": react to
    // another player's cards.
    void OnOppenentReceiveHearts(const void* sender, const IEventInfo* eventInfo);
    void OnOppenentReceiveQueenSpades(const void* sender, const IEventInfo* eventInfo);
    void OnOppenentShootToTheMoon(const void* sender, const IEventInfo* eventInfo);

protected:
    virtual void TakeQueenOfSpades();
    virtual void ShotToTheMoon();
    virtual void ReceiveHearts(int heartsAmount);
    // Another player took hearts or the queen: this player can no longer shoot the moon.
    virtual void OpponentReceivedHearts(const ScoreTracking& record);
    virtual void OpponentReceivedQueen(const ScoreTracking& record);
    virtual void OpponentShotTheMoon(const ScoreTracking& record);

    // Tells the others about `heartsAmount` hearts taken and adds them to the hand.
    void AnnounceHearts(int heartsAmount);
    void SetHeartsInCurrentHand(int points) { _heartsInCurrentHand = points; }
    void ResetShootingToTheMoonCounter() { _shootingToTheMoonCounter = 0; }
    const RulesController& Rules() const { return _rulesController; }

private:
    // The record when it is about another player's cards, else null.
    const ScoreTracking* OpponentRecord(const IEventInfo* eventInfo) const;

    int _playerRoundRank = 0;
    int _heartsInCurrentHand = 0;
    bool _hasQueenSpades = false;
    int _shootingToTheMoonCounter = 0;
    int _heartsInTotal = 0;
    const RulesController& _rulesController;
    const BasePlayer& _referencePlayer;
    bool _subscribed = false;
};
