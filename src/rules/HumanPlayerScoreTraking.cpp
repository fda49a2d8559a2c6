/*
 * Turns each penalty event of the human's match into a record entry, a score change, feedback and
 * an analytics count. The handlers write to the record that _currentRound selects, which
 * CurrentRoundTracker creates on demand, and then tell the score controller. That controller is
 * held weakly and looked up at each use, so without one only the scoring is skipped. A hand's
 * place has to be set before OnNewRound moves the index, or it would land in the next hand's
 * record.
 */
#include "rules/HumanPlayerScoreTraking.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/BasePlayer.h"
#include "engine/events/GameEventInfo.h"
#include "engine/events/ScoreTracking.h"
#include "rules/IPlayerSeatViews.h"
#include "rules/ITrackingVarCounters.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "services/HapticsManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "engine/events/EventInfoCast.h"

namespace {

// Takes the pattern as a pointer to a const member function, so that the check for a missing
// haptics manager stands in one place.
void Vibrate(void (HapticsManager::*pattern)() const) {
    if (const HapticsManager* haptics = HapticsManager::Instance())
        (haptics->*pattern)();
}

}  // namespace

HumanPlayerScoreTraking::HumanPlayerScoreTraking(const RulesController& rulesController,
                                                 const BasePlayer& player)
    : PlayerScoreTracking(rulesController, player) {}

// Disconnects only itself: if another tracker has been connected in the meantime, the controller
// keeps that one.
HumanPlayerScoreTraking::~HumanPlayerScoreTraking() {
    ScoreController* scoreController = _scoreController.Get();
    if (scoreController != nullptr && scoreController->HumanPlayerScoreTraking() == this)
        scoreController->ConnectPlayerScoreTraking(nullptr);
}

void HumanPlayerScoreTraking::SetScoreController(ScoreController& scoreController) {
    _scoreController = scoreController;
}

int HumanPlayerScoreTraking::CurrentScore() const {
    const ScoreController* scoreController = _scoreController.Get();
    return scoreController != nullptr ? scoreController->actualScore() : 0;
}

const RoundTracker& HumanPlayerScoreTraking::operator[](int round) const {
    // Negative rounds are refused before the cast, which would turn them into huge indices.
    if (round < 0 || round >= RoundTrackerCount())
        throw std::out_of_range("no track for round " + std::to_string(round));
    return playerRoundTracker[static_cast<std::size_t>(round)];
}

// Fills every gap up to the current hand: with one record and _currentRound at 3, three are
// appended and the last is returned. Appending may move the vector's contents, so don't keep the
// reference across a later call.
RoundTracker& HumanPlayerScoreTraking::CurrentRoundTracker() {
    while (RoundTrackerCount() <= _currentRound)
        playerRoundTracker.emplace_back();
    return playerRoundTracker[static_cast<std::size_t>(_currentRound)];
}

// Being const it cannot append a record, so a hand without one reads as -1, the same as no place.
int HumanPlayerScoreTraking::CurrentRank() const {
    return _currentRound < RoundTrackerCount() ? (*this)[_currentRound].rank : -1;
}

std::string HumanPlayerScoreTraking::RankPlace() const {
    static constexpr std::array<const char*, 4> kPlaces = {"1st", "2nd", "3rd", "4th"};
    const int rank = CurrentRank();
    // Ranks count from 0, so rank 0 is "1st" and rank 3 is "4th"; the -1 of a hand without a place
    // ends here.
    if (rank < 0 || rank >= static_cast<int>(kPlaces.size()))
        return "";
    return kPlaces[static_cast<std::size_t>(rank)];
}

int HumanPlayerScoreTraking::RankBonus() const {
    return Rules().ScoreByPlace(_currentRound, CurrentRank());
}

// The rank is zero-based, hence the + 1 in the log text. The place score is looked up for the hand
// still in play and is logged and handed to the controller, while the record receives only the
// rank.
void HumanPlayerScoreTraking::SetPlayerRoundRank(int rank) {
    PlayerScoreTracking::SetPlayerRoundRank(rank);
    CurrentRoundTracker().UpdateRoundTracker(RoundTracker::RANK, rank);
    const int score = Rules().ScoreByPlace(_currentRound, rank);
    Utility::ConditionalDebugLog(SCORE_TRACKING_INFO, [this, score] {
        return "PointsBefore rank calculation " + std::to_string(CurrentScore()) +
               ", pointsAddedForPlace " + std::to_string(score);
    });
    if (ScoreController* scoreController = _scoreController.Get())
        scoreController->ScoreForPlace(rank, score);
    Utility::ConditionalDebugLog(SCORE_TRACKING_INFO, [this, rank] {
        return "Final points " + std::to_string(CurrentScore()) + " and position " +
               std::to_string(rank + 1) + " of " + std::to_string(Rules().players_Amount());
    });
}

void HumanPlayerScoreTraking::OnNewRound(const void* sender, const IEventInfo* eventInfo) {
    PlayerScoreTracking::OnNewRound(sender, eventInfo);
    const auto* record = EventInfoCast<GameEventInfo>(eventInfo);
    if (record == nullptr)
        return;
    // The hand that ended keeps a record even when nothing happened to the human in it.
    CurrentRoundTracker();
    _currentRound = record->CurrentRound;
}

// Shared by hearts really taken and by the charge after an opponent's moon shot. It leaves out the
// announcement, which ReceiveHearts adds for the first case only.
void HumanPlayerScoreTraking::ChargeHearts(int heartsAmount) {
    CurrentRoundTracker().UpdateRoundTracker(RoundTracker::HEART_TAKEN, heartsAmount);
    if (ScoreController* scoreController = _scoreController.Get()) {
        scoreController->ScoreForHeartTaken(
            heartsAmount, IPlayerSeatViews::Current().ScoreFlyoutSource(ReferencePlayer()));
    }
    Vibrate(&HapticsManager::WarningVibration);
    // Maps the amount to sound index 0 to 3: one heart plays index 0, three play index 2, and four
    // or more play index 3.
    const int sound = std::clamp(heartsAmount, 1, 4) - 1;
    SoundManager::PlaySoundAndForget(SoundNames::PLAYER_HEARTS_COLLECTED[sound]);
    ITrackingVarCounters::Current().IncrementHeartReceiveCount(heartsAmount);
}

void HumanPlayerScoreTraking::ReceiveHearts(int heartsAmount) {
    ChargeHearts(heartsAmount);
    AnnounceHearts(heartsAmount);
}

void HumanPlayerScoreTraking::TakeQueenOfSpades() {
    // The queen's points go under the same HEART_TAKEN entry as hearts, so the record does not
    // tell the two apart.
    CurrentRoundTracker().UpdateRoundTracker(RoundTracker::HEART_TAKEN, QueenOfSpadesPoints);
    if (ScoreController* scoreController = _scoreController.Get())
        scoreController->ScoreForQueenTaken(
            IPlayerSeatViews::Current().ScoreFlyoutSource(ReferencePlayer()));
    Vibrate(&HapticsManager::FailureVibration);
    ITrackingVarCounters::Current().IncrementQueenOfSpadesReceiveCount();
    PlayerScoreTracking::TakeQueenOfSpades();
}

// The record gets the negated counter, so a counter of 26 is entered as -26. It is read before the
// base handler runs. The controller is first told of the shot and then asked to recalculate.
void HumanPlayerScoreTraking::ShotToTheMoon() {
    CurrentRoundTracker().UpdateRoundTracker(RoundTracker::HEART_TAKEN,
                                             -ShootingToTheMoonCounter());
    if (ScoreController* scoreController = _scoreController.Get()) {
        scoreController->ScoreForShootingToTheMoon();
        scoreController->RecalculateScoreForShootingToTheMoon();
    }
    Vibrate(&HapticsManager::SuccessVibration);
    ITrackingVarCounters::Current().IncrementShootTheMoonCount();
    PlayerScoreTracking::ShotToTheMoon();
}

// The base handler runs first here, unlike in the handlers for the human's own cards. The record
// must name a player, who decides both the golden flag and where the flyout starts.
void HumanPlayerScoreTraking::OpponentReceivedHearts(const ScoreTracking& record) {
    PlayerScoreTracking::OpponentReceivedHearts(record);
    const bool isGolden = record.Player->IsGoldenOpponent();
    if (ScoreController* scoreController = _scoreController.Get()) {
        scoreController->ScoreForOpponentHeartTaken(
            record.Amount, isGolden, IPlayerSeatViews::Current().ScoreFlyoutSource(*record.Player));
    }
    ITrackingVarCounters::Current().IncrementHeartGiveCount(record.Amount, isGolden);
}

void HumanPlayerScoreTraking::OpponentReceivedQueen(const ScoreTracking& record) {
    PlayerScoreTracking::OpponentReceivedQueen(record);
    const bool isGolden = record.Player->IsGoldenOpponent();
    if (ScoreController* scoreController = _scoreController.Get()) {
        scoreController->ScoreForOpponentQueenTaken(
            isGolden, IPlayerSeatViews::Current().ScoreFlyoutSource(*record.Player));
    }
    ITrackingVarCounters::Current().IncrementQueenOfSpadesGiveCount(isGolden);
}

// The required points depend on the deck in use, so they are read from the rules at each shot. The
// hand's points are set before the seat is refreshed, so that its counter shows the new value.
void HumanPlayerScoreTraking::OpponentShotTheMoon(const ScoreTracking&) {
    const int required = Rules().CurrentDeckConfiguration().PointsRequiredForShootTheMoon();
    SetHeartsInCurrentHand(required);
    ResetShootingToTheMoonCounter();
    ChargeHearts(required);
    IPlayerSeatViews::Current().RefreshTrickCounter(ReferencePlayer());
}
