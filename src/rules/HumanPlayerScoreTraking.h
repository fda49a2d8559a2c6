#pragma once

#include <string>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "rules/PlayerScoreTracking.h"
#include "rules/RoundTracker.h"

class ScoreController;

// The human's tracker: besides the penalty points it turns what happens at the table
// into the skill score (ScoreController), gives the sounds, haptics and analytics counts
// of the human's own cards and of the opponents', and keeps one RoundTracker per hand.
//
// When another player shoots the moon the human is charged as if it had taken the
// deck's required points in hearts: score, record, sound, haptic and analytics of that
// many hearts. Its hand points become that count once, like every other non-shooter's,
// and nothing is announced: nobody took any cards.
class HumanPlayerScoreTraking : public PlayerScoreTracking {
public:
    HumanPlayerScoreTraking(const RulesController& rulesController, const BasePlayer& player);
    ~HumanPlayerScoreTraking() override;

    // Kept as a weak reference: the controller belongs to the match scene.
    void SetScoreController(ScoreController& scoreController);

    // The place at the end of a hand pays the place score of that hand and place.
    void SetPlayerRoundRank(int rank) override;
    void OnNewRound(const void* sender, const IEventInfo* eventInfo) override;

    // Index of the hand in play.
    int currentRound() const { return _currentRound; }
    // The hand's record; throws std::out_of_range ("no track for round <round>") beyond
    // the list.
    const RoundTracker& operator[](int round) const;
    int RoundTrackerCount() const { return static_cast<int>(playerRoundTracker.size()); }
    // The score controller's score; 0 without one.
    int CurrentScore() const;
    // "1st" ... "4th" for this hand's place, empty for any other place and until the
    // hand has one.
    std::string RankPlace() const;
    // The place score of this hand and place; 0 until the hand has a place.
    int RankBonus() const;

protected:
    void TakeQueenOfSpades() override;
    void ShotToTheMoon() override;
    void ReceiveHearts(int heartsAmount) override;
    void OpponentReceivedHearts(const ScoreTracking& record) override;
    void OpponentReceivedQueen(const ScoreTracking& record) override;
    void OpponentShotTheMoon(const ScoreTracking& record) override;

private:
    // Score, record, haptic, sound and analytics of hearts the human is charged with.
    void ChargeHearts(int heartsAmount);
    // The record of the hand in play, appended when missing.
    RoundTracker& CurrentRoundTracker();
    // This hand's place, -1 until it has one.
    int CurrentRank() const;

    int _currentRound = 0;
    platform::ObjectRef<ScoreController> _scoreController;
    std::vector<RoundTracker> playerRoundTracker;
};
