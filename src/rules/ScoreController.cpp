/*
 * Keeps the human player's score in two forms: the actual total, changed at the moment of scoring,
 * and a released total that follows later for display. A scoring method gets its rate from the
 * rules, updates its own tally, adds the points and announces the new total. Points with a flyout
 * wait in a queue, oldest first; Update starts a flyout when enough time has passed and adds its
 * points to the released total once the delay has run out. Awake has to run before any scoring,
 * since it fetches the rules that supply the rates.
 */
#include "rules/ScoreController.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/ScoreModificationInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "rules/IScoreTutorials.h"
#include "rules/ITextFlyouts.h"
#include "rules/RulesController.h"
#include "rules/TutorialProgress.h"

namespace {

// Frame times add up with rounding errors: 0.4 s in 0.1 s frames must count as 0.4 s.
constexpr float kTimeEpsilon = 1e-4f;

std::string HeartsText(int heartsAmount) {
    return std::to_string(heartsAmount) + (heartsAmount == 1 ? " heart" : " hearts");
}

}  // namespace

void ScoreController::Awake() {
    rulesController = gameObject().GetComponent<RulesController>();
    // Starting the clock here makes the first flyout, too, wait the minimum gap after waking.
    lastScoreNotifyTime = platform::Time::realtimeSinceStartup();
}

int ScoreController::totalAmoutnOfRounds() const {
    return Rule(&RulesController::rounds_Amount);
}

// Takes the getter as a member pointer so that the null test is written once. Without rules a rate
// is 0, which makes the points 0 and queues no flyout.
int ScoreController::Rule(int (RulesController::*value)() const) const {
    const RulesController* rules = rulesController.Get();
    return rules != nullptr ? (rules->*value)() : 0;
}

void ScoreController::ConnectPlayerScoreTraking(::HumanPlayerScoreTraking* tracker) {
    _humanPlayerScoreTraking = tracker;
}

int ScoreController::GetMultiplier(bool isGolden) const {
    return isGolden ? Rule(&RulesController::starPlayerMultiplier) : 1;
}

void ScoreController::ScoreForOpponentHeartTaken(int heartsAmount, bool isGolden,
                                                 std::optional<platform::Vector3> position) {
    const int multiplier = GetMultiplier(isGolden);
    const int perHeart = Rule(&RulesController::ScoreOpponentHeartTaken);
    // With the default rules, two hearts taken by the golden opponent give 100 * 2 * 2 = 400.
    const int points = perHeart * heartsAmount * multiplier;
    _opponentHeartTakenScore += points;
    ++_opponentHeartTakenScoreEventCount;
    EarnPointsAndNotifyUser(points, points, position, multiplier);
    // The panel is given the rate before multiplication, which would not match the points of a
    // golden award.
    if (!isGolden)
        RequestTutorial(TutorialMoments::FirstTimeOpponentReceivesHeart, perHeart, heartsAmount);
    NotifyScoreModified(points, "Opponent received " + HeartsText(heartsAmount));
}

void ScoreController::ScoreForOpponentQueenTaken(bool isGolden,
                                                 std::optional<platform::Vector3> position) {
    const int multiplier = GetMultiplier(isGolden);
    const int perQueen = Rule(&RulesController::ScoreOpponentQueenSpadesTaken);
    const int points = perQueen * multiplier;
    _opponentQueenTakenScore += points;
    ++_opponentQueenTakenScoreEventCount;
    EarnPointsAndNotifyUser(points, points, position, multiplier);
    if (!isGolden)
        RequestTutorial(TutorialMoments::FirstTimeOpponentReceivesQueen, perQueen, 1);
    NotifyScoreModified(points, "Opponent received Queen of Spades");
}

void ScoreController::ScoreForHeartTaken(int heartsAmount,
                                         std::optional<platform::Vector3> position) {
    const int perHeart = Rule(&RulesController::ScoreHeartTaken);
    const int points = perHeart * heartsAmount;
    _penaltyHeartTakenScore += points;
    // Counts hearts rather than calls, because the refund for shooting the moon takes 13 hearts
    // off this count; a trick with three hearts adds 3.
    _penaltyHeartTakenScoreEventCount += heartsAmount;
    EarnPointsAndNotifyUser(points, points, position, 1);
    RequestTutorial(TutorialMoments::FirstTimeHeartTaken, perHeart, heartsAmount);
    NotifyScoreModified(points, "Player received " + HeartsText(heartsAmount));
}

void ScoreController::ScoreForQueenTaken(std::optional<platform::Vector3> position) {
    const int points = Rule(&RulesController::ScoreQueenSpadesTaken);
    _penaltyQueenTakenScore += points;
    ++_penaltyQueenTakenScoreEventCount;
    EarnPointsAndNotifyUser(points, points, position, 1);
    RequestTutorial(TutorialMoments::FirstTimeQueenTaken, points, 1);
    NotifyScoreModified(points, "Player received Queen of Spades");
}

void ScoreController::ScoreForShootingToTheMoon() {
    const int points = Rule(&RulesController::ScoreShootingMoon);
    // Added directly instead of through EarnPointsAndNotifyUser, so nothing is queued and the
    // released total never receives these points.
    _actualScore += points;
    _shootingToTheMoonScore += points;
    ++_shootingToTheMoonScoreEventCount;
    NotifyScoreModified(points, "Player Shot the Moon");
}

void ScoreController::RecalculateScoreForShootingToTheMoon() {
    const int queenScore = Rule(&RulesController::ScoreQueenSpadesTaken);
    const int heartsScore =
        HeartsRefundedForShootingTheMoon * Rule(&RulesController::ScoreHeartTaken);
    // The default rates are negative, so negating their sum gives a gain: -(-500 + 13 * -25) =
    // 825. The rules keep their values for the whole match, so the refund equals what the queen
    // and the hearts were charged at.
    const int points = -(queenScore + heartsScore);
    _actualScore += points;
    // Subtracting the negative amount moves the tally back towards zero. The charges of the hand
    // must already be booked, or the tallies and counts end up on the wrong side of zero.
    _penaltyQueenTakenScore -= queenScore;
    --_penaltyQueenTakenScoreEventCount;
    _penaltyHeartTakenScore -= heartsScore;
    _penaltyHeartTakenScoreEventCount -= HeartsRefundedForShootingTheMoon;
    NotifyScoreModified(points,
                        "Player shot to the moon and revert queen and hearts earned in current "
                        "hand");
}

void ScoreController::ScoreForPlace(int position, int score) {
    _placeScore += score;
    // A bonus of 0, the default for fourth place, queues no flyout, but the event below is still
    // sent.
    EarnPointsAndNotifyUser(score, score, std::nullopt, 1);
    NotifyScoreModified(score, "Player ended round in position " + std::to_string(position + 1));
}

int ScoreController::Score_RemainingTime(int remainingSeconds, bool gameIsFinishedQuit,
                                         bool checkValueOnly) {
    const int perSecond = gameIsFinishedQuit ? Rule(&RulesController::score_QuittingTime)
                                             : Rule(&RulesController::score_RemainingTime);
    // Multiplied in 64 bits so that a large number of seconds cannot overflow before the clamp. At
    // the default rate of 111, 20 seconds pay 2220, while 300 seconds come to 33300 and are cut to
    // 5000.
    const std::int64_t uncapped = static_cast<std::int64_t>(remainingSeconds) * perSecond;
    const int points = static_cast<int>(std::clamp<std::int64_t>(uncapped, 0, MaxTimeBonus));
    // Leaves before any tally, queue or event is touched, so a caller can ask for the value
    // repeatedly without being paid.
    if (points <= 0 || checkValueOnly)
        return points;
    _timeBonusScore += points;
    _timeBonusScoreEventCount += remainingSeconds;
    EarnPointsAndNotifyUser(points, points, std::nullopt, 1);
    NotifyScoreModified(points, std::string("Extra time after ") +
                                    (gameIsFinishedQuit ? "quiting" : "completing") + " game");
    return points;
}

void ScoreController::EarnPointsAndNotifyUser(int pointsForFlyout, int actualPointsToGrant,
                                              std::optional<platform::Vector3> earningPosition,
                                              int multiplier) {
    // Comes before the test for 0, so points granted without a flyout still count in the actual
    // total; they just never reach the released one.
    _actualScore += actualPointsToGrant;
    if (pointsForFlyout == 0)
        return;
    PendingScoreNotify notify;
    // The delay does not run while the entry waits in this queue; it starts to count once
    // StartNextFlyout has moved the release to the running list.
    notify.pendingScoreRelease = {ScoreReleaseDelay, actualPointsToGrant};
    notify.pointsToNotify = pointsForFlyout;
    notify.pointsBonusActive = multiplier != 1;
    notify.multiplier = multiplier;
    notify.earningPosition = earningPosition;
    pendingScoreNotifys.push_back(notify);
}

void ScoreController::RequestTutorial(TutorialMoments moment, int scoreToAdd, int cards) {
    if (_scoreTutorials == nullptr || TutorialProgress::IsCompleted(moment))
        return;
    // The scoring methods request the panel after earning the points, so the total passed here
    // already includes them.
    _scoreTutorials->RequestScoreTutorial(moment, scoreToAdd, _actualScore, cards);
}

void ScoreController::NotifyScoreModified(int increasedPoints, std::string reason) {
    ScoreModificationInfo info;
    info.TotalScore = _actualScore;
    info.IncreasedPoints = increasedPoints;
    info.Reason = std::move(reason);
    // The info lives on the stack and is gone when this method returns, so a listener has to copy
    // what it wants to keep.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_PLAYER_SCORE_MODIFIED, this, &info);
}

void ScoreController::Update() {
    // Releases already running count this frame; one that starts below begins with the
    // next frame, so it reaches the display ScoreReleaseDelay after its flyout starts.
    RunDownReleases(platform::Time::deltaTime());
    StartNextFlyout();
}

void ScoreController::StartNextFlyout() {
    if (pendingScoreNotifys.empty())
        return;
    const float now = platform::Time::realtimeSinceStartup();
    if (now - lastScoreNotifyTime < MinTimeBetweenScoreNotifications - kTimeEpsilon)
        return;
    // Copied out because the erase on the next line would overwrite or invalidate a reference to
    // the front element.
    const PendingScoreNotify notify = pendingScoreNotifys.front();
    pendingScoreNotifys.erase(pendingScoreNotifys.begin());
    // Only the showing depends on the flyouts; the release below is started either way, so the
    // released total still catches up without a table.
    if (_textFlyouts != nullptr) {
        std::optional<platform::Vector3> target;
        if (const platform::Component* display = scoreDisplayController.Get())
            target = display->transform().position();
        const std::string points = std::to_string(notify.pointsToNotify);
        // A negative number brings its own minus sign, while gains need the plus added. This test
        // comes before the bonus test, so a loss never appears as a golden bonus.
        if (notify.pointsToNotify <= 0) {
            _textFlyouts->RequestTextFlyout(ITextFlyouts::scoreDecrement, points,
                                            notify.earningPosition, target);
        } else if (notify.pointsBonusActive) {
            _textFlyouts->RequestTextFlyout(ITextFlyouts::scoreIncrementGolden, "+" + points,
                                            "BONUS X" + std::to_string(notify.multiplier),
                                            notify.earningPosition, target);
        } else {
            _textFlyouts->RequestTextFlyout(ITextFlyouts::scoreIncrement, "+" + points,
                                            notify.earningPosition, target);
        }
    }
    pendingScoreReleases.push_back(notify.pendingScoreRelease);
    // Set only when an entry leaves the queue. After a quiet spell the gap has long passed, and
    // the next points get their flyout in the first Update that finds them.
    lastScoreNotifyTime = now;
}

void ScoreController::RunDownReleases(float elapsed) {
    // A release adds its points exactly once, in the call that removes it from the list. Several
    // may fall due in one long frame, and then all of them are added together.
    std::erase_if(pendingScoreReleases, [this, elapsed](PendingScoreRelease& release) {
        release.timeRemaining -= elapsed;
        if (release.timeRemaining > kTimeEpsilon)
            return false;
        _releasedScore += release.pointsToRelease;
        return true;
    });
}
