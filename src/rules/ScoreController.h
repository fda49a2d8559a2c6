#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector3.h"
#include "rules/PendingScoreNotify.h"
#include "rules/PendingScoreRelease.h"
#include "rules/TutorialMoments.h"
#include "services/UtilityLogging.h"

class HumanPlayerScoreTraking;
class IScoreTutorials;
class ITextFlyouts;
class RulesController;

// The human's skill score, on the match scene object that carries the RulesController.
// Every change is applied at once and announced as "OnPlayerScoreModified"; most are
// also queued for a flyout and, once the flyout has started, released into the
// on-screen score (releasedScore) 1.4 s later, so the display catches up with the
// flyouts. Each frame starts at most one flyout, at least 0.4 s after the previous one.
//
// The flyouts, the score display and the tutorials belong to the table; set them when
// the table is there. Without them nothing is shown and the score is kept all the same.
class ScoreController : public platform::Component {
public:
    static constexpr float MinTimeBetweenScoreNotifications = 0.4f;
    // How long after its flyout starts a change reaches the on-screen score.
    static constexpr float ScoreReleaseDelay = 1.4f;
    // The largest bonus for the time left.
    static constexpr int MaxTimeBonus = 5000;
    // Every refund after shooting the moon returns the queen and this many hearts.
    static constexpr int HeartsRefundedForShootingTheMoon = 13;

    Utility::ConditionalDebug DEBUG_SCORECONTROLLER{true, "ScoreController"};

    // The score display's object: every flyout travels to its position.
    void SetScoreDisplay(platform::Component* scoreDisplay) {
        scoreDisplayController = scoreDisplay;
    }
    void SetTextFlyouts(ITextFlyouts* flyouts) { _textFlyouts = flyouts; }
    void SetScoreTutorials(IScoreTutorials* tutorials) { _scoreTutorials = tutorials; }

    int actualScore() const { return _actualScore; }
    int releasedScore() const { return _releasedScore; }
    // Oldest first.
    const std::vector<PendingScoreNotify>& PendingScoreNotifys() const {
        return pendingScoreNotifys;
    }
    const std::vector<PendingScoreRelease>& PendingScoreReleases() const {
        return pendingScoreReleases;
    }
    // Null until the human player connects its tracker.
    const ::HumanPlayerScoreTraking* HumanPlayerScoreTraking() const {
        return _humanPlayerScoreTraking;
    }
    // The match's number of hands; 0 without a rules controller.
    int totalAmoutnOfRounds() const;

    int opponentHeartTakenScore() const { return _opponentHeartTakenScore; }
    int opponentHeartTakenScoreEventCount() const { return _opponentHeartTakenScoreEventCount; }
    int opponentQueenTakenScore() const { return _opponentQueenTakenScore; }
    int opponentQueenTakenScoreEventCount() const { return _opponentQueenTakenScoreEventCount; }
    int shootingToTheMoonScore() const { return _shootingToTheMoonScore; }
    int shootingToTheMoonScoreEventCount() const { return _shootingToTheMoonScoreEventCount; }
    int timeBonusScore() const { return _timeBonusScore; }
    // Seconds of time bonus.
    int timeBonusScoreEventCount() const { return _timeBonusScoreEventCount; }
    int penaltyHeartTakenScore() const { return _penaltyHeartTakenScore; }
    // Hearts.
    int penaltyHeartTakenScoreEventCount() const { return _penaltyHeartTakenScoreEventCount; }
    int penaltyQueenTakenScore() const { return _penaltyQueenTakenScore; }
    int penaltyQueenTakenScoreEventCount() const { return _penaltyQueenTakenScoreEventCount; }
    int placeScore() const { return _placeScore; }

    // The human player's constructor connects its tracker; null disconnects.
    void ConnectPlayerScoreTraking(::HumanPlayerScoreTraking* tracker);

    // The star-player multiplier for the golden opponent, else 1.
    int GetMultiplier(bool isGolden) const;

    // The scoring operations; `position` is where the flyout starts (the taker's seat).
    void ScoreForOpponentHeartTaken(int heartsAmount, bool isGolden,
                                    std::optional<platform::Vector3> position);
    void ScoreForOpponentQueenTaken(bool isGolden, std::optional<platform::Vector3> position);
    void ScoreForHeartTaken(int heartsAmount, std::optional<platform::Vector3> position);
    void ScoreForQueenTaken(std::optional<platform::Vector3> position);
    // Neither flyout nor release: the running display leaves shooting the moon out.
    void ScoreForShootingToTheMoon();
    // Returns the queen and 13 hearts charged in the hand the human shot the moon in.
    void RecalculateScoreForShootingToTheMoon();
    // `position` is the place, 0 = first.
    void ScoreForPlace(int position, int score);
    // The bonus for the seconds left, clamped to 0 ... MaxTimeBonus; quitting pays its own
    // rate. With `checkValueOnly`, or nothing to pay, it only answers the value.
    int Score_RemainingTime(int remainingSeconds, bool gameIsFinishedQuit, bool checkValueOnly);

    // Adds `actualPointsToGrant` to the score; unless `pointsForFlyout` is 0, also queues
    // a flyout of `pointsForFlyout` and the release of the granted points.
    void EarnPointsAndNotifyUser(int pointsForFlyout, int actualPointsToGrant,
                                 std::optional<platform::Vector3> earningPosition, int multiplier);

protected:
    void Awake() override;
    void Update() override;

private:
    // The rules controller's value, 0 without one.
    int Rule(int (RulesController::*value)() const) const;
    // The moment's panel, unless the user has completed it already.
    void RequestTutorial(TutorialMoments moment, int scoreToAdd, int cards);
    void NotifyScoreModified(int increasedPoints, std::string reason);
    void StartNextFlyout();
    void RunDownReleases(float elapsed);

    platform::ObjectRef<platform::Component> scoreDisplayController;
    ITextFlyouts* _textFlyouts = nullptr;
    IScoreTutorials* _scoreTutorials = nullptr;

    int _actualScore = 0;
    int _releasedScore = 0;
    std::vector<PendingScoreNotify> pendingScoreNotifys;
    // Real time of the last flyout (Time::realtimeSinceStartup), so a paused game still
    // shows the flyouts already earned.
    float lastScoreNotifyTime = 0.0f;
    std::vector<PendingScoreRelease> pendingScoreReleases;
    platform::ObjectRef<RulesController> rulesController;
    ::HumanPlayerScoreTraking* _humanPlayerScoreTraking = nullptr;

    int _opponentHeartTakenScore = 0;
    int _opponentHeartTakenScoreEventCount = 0;
    int _opponentQueenTakenScore = 0;
    int _opponentQueenTakenScoreEventCount = 0;
    int _shootingToTheMoonScore = 0;
    int _shootingToTheMoonScoreEventCount = 0;
    int _timeBonusScore = 0;
    int _timeBonusScoreEventCount = 0;
    int _penaltyHeartTakenScore = 0;
    int _penaltyHeartTakenScoreEventCount = 0;
    int _penaltyQueenTakenScore = 0;
    int _penaltyQueenTakenScoreEventCount = 0;
    int _placeScore = 0;
};
