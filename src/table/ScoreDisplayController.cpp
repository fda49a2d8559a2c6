/*
 * Counts a displayed number towards the score controller's released score, one step per frame, and
 * writes it to a text. Awake shows the starting value and subscribes to the end-of-game and
 * tutorial events; OnDestroy removes the subscription and stops the sound. The end events just set
 * a flag, which Update reads before it does anything else.
 */
#include "table/ScoreDisplayController.h"

#include <algorithm>
#include <cstdlib>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/FtueStateUpdate.h"
#include "platform/core/GameObject.h"
#include "services/NumberFormat.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

void ScoreDisplayController::Awake() {
    Show();
    Subscribe(true);
}

void ScoreDisplayController::OnDestroy() {
    Subscribe(false);
    SoundManager::StopSound(psr);
}

void ScoreDisplayController::Subscribe(bool subscribe) {
    // A repeated call with the same value does nothing, so handlers are not added or removed
    // twice.
    if (_subscribed == subscribe)
        return;
    _subscribed = subscribe;
    const EventCallback onGameEnd = EventCallback::Bind<&ScoreDisplayController::OnGameEnd>(this);
    EventSystemHandler::Instance().SetSubscribed(
        subscribe, {
                       {EventsIDs::GAME_ENDED, onGameEnd},
                       {EventsIDs::GAME_TIME_ENDED, onGameEnd},
                       {EventsIDs::GAME_ABANDONED, onGameEnd},
                       {EventsIDs::ON_FTUE_STATE_UPDATE,
                        EventCallback::Bind<&ScoreDisplayController::OnFtueStateUpdate>(this)},
                   });
}

void ScoreDisplayController::Update() {
    const ScoreController* scores = _scoreController.Get();
    if (gameEnded || scores == nullptr)
        return;
    const int target = scores->releasedScore();
    if (_displayedScore == target) {
        // Arrival resets the step, so the next change starts slowly again.
        _displayShiftClamp = 1;
        SoundManager::StopSound(psr);
        psr = {};
    } else {
        const int difference = target - _displayedScore;
        // The sound is chosen when it starts: a change of direction while it plays is heard once
        // it has run out.
        if (!psr.IsPlaying()) {
            Utility::ConditionalDebugLog(DEBUG_SCORECONTROLLER, "Playing tally sound");
            psr = SoundManager::PlaySound(difference > 0 ? SoundNames::TALLY_SHORT
                                                         : SoundNames::TALLY_LOOSE);
        }
        // Capped by the distance left, so the count lands on the target: from 5 points away it
        // moves 1, 2, then min(3, 2) = 2.
        const int step = std::min(_displayShiftClamp, std::abs(difference));
        _displayedScore += difference > 0 ? step : -step;
        ++_displayShiftClamp;
    }
    Show();
}

void ScoreDisplayController::Show() const {
    if (platform::Text* text = displayedText.Get())
        text->SetText(Utility::FormatN0(_displayedScore));
}

void ScoreDisplayController::OnGameEnd(const void*, const IEventInfo*) {
    gameEnded = true;
}

void ScoreDisplayController::OnFtueStateUpdate(const void*, const IEventInfo* info) {
    // A null record or one of another type casts to null and leaves the text as it is.
    const auto* update = dynamic_cast<const FtueStateUpdate*>(info);
    platform::Text* text = displayedText.Get();
    if (update != nullptr && text != nullptr)
        text->gameObject().SetActive(update->State == FtueStateUpdate::DISABLED);
}
