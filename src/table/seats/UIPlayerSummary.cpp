// The seat's part in the round summary: its element's line, its heart and queen flying to
// the medal, and its medal moving to another seat.
#include "engine/BasePlayer.h"
#include "platform/ui/RectTransform.h"
#include "rules/PlayerScoreTracking.h"
#include "table/seats/TrickPlayerUI.h"
#include "table/seats/UIPlayer.h"
#include "table/summary/SummaryUIElement.h"

namespace {

// The returned callback holds an ObjectRef, not the element itself, so a flight that lands after
// the element is gone updates nothing.
std::function<void(int)> UpdateMedalText(SummaryUIElement& element) {
    return [elementRef = platform::ObjectRef<SummaryUIElement>(&element)](int total) {
        if (SummaryUIElement* element = elementRef.Get())
            element->UpdateAndAnimateMedalText(total);
    };
}

}  // namespace

void UIPlayer::SetSummaryElement(SummaryUIElement& element) {
    _roundSummaryElement = &element;
}

void UIPlayer::SetSummaryUIElement(int round) {
    SummaryUIElement& element = GetMedalUI();
    // An earlier summary's waits end here: each notification is heard once.
    element.OnMedalTextUpdated.Unsubscribe(
        MulticastCallback<>::Callback::Bind<&UIPlayer::OnMedalTextUpdated>(this));
    element.OnMedalSwaped.Unsubscribe(
        MulticastCallback<>::Callback::Bind<&UIPlayer::OnMedalSwaped>(this));
    element.OnMedalSwaped.Subscribe(
        MulticastCallback<>::Callback::Bind<&UIPlayer::OnMedalSwaped>(this));
    // A summary closed midway can leave updates uncounted. The count starts clean here, and the
    // text subscription returns only when the heart sets off.
    _summaryTextUpdatesLeft = 0;
    element.SetInfo(_player->PlayerScoreTracking(), round);
}

void UIPlayer::TriggerTextSummaryElementAnimation() {
    const ::PlayerScoreTracking& tracking = _player->PlayerScoreTracking();
    // The queen lands after the hearts, each with its own part of the total.
    const bool queenToo = tracking.HasQueenSpades() && tracking.HeartsInCurrentHand() > 0;
    // The heart must not show the queen's points early: with a total of 30 and a queen worth 13,
    // it brings 17 and the queen then brings 30. A queen without hearts takes the single step with
    // the whole total.
    const int heartTotal =
        tracking.HeartsInTotal() - (queenToo ? ::PlayerScoreTracking::QueenOfSpadesPoints : 0);
    SummaryUIElement& element = GetMedalUI();
    // Count and subscription are both in place before the flight starts, so its landing cannot be
    // missed.
    _summaryTextUpdatesLeft = queenToo ? 2 : 1;
    element.OnMedalTextUpdated.Subscribe(
        MulticastCallback<>::Callback::Bind<&UIPlayer::OnMedalTextUpdated>(this));
    GetTrickPlayerUI().AnimateHeartToMedal(element.MedalTransform().position(),
                                           UpdateMedalText(element), heartTotal);
}

// With two updates due, the first leaves 1 and launches the queen, and the second leaves 0 and
// reports the seat ready. With one due, the first call reports at once.
void UIPlayer::OnMedalTextUpdated() {
    if (--_summaryTextUpdatesLeft > 0) {
        AnimateQueenToMedal();
        return;
    }
    GetMedalUI().OnMedalTextUpdated.Unsubscribe(
        MulticastCallback<>::Callback::Bind<&UIPlayer::OnMedalTextUpdated>(this));
    OnReadyToSwapMedals.Invoke();
}

void UIPlayer::AnimateQueenToMedal() {
    SummaryUIElement& element = GetMedalUI();
    GetTrickPlayerUI().AnimateQueenToMedal(element.MedalTransform().position(),
                                           UpdateMedalText(element),
                                           _player->PlayerScoreTracking().HeartsInTotal());
}

// Called on the seat that held the rank before: its own element sends the medal, and `medalUI`
// belongs to the seat that holds the rank now.
void UIPlayer::SwapMedalsAnimation(SummaryUIElement& medalUI, int counter) {
    GetMedalUI().SendMedalTo(medalUI, counter);
}

void UIPlayer::OnMedalSwaped() {
    OnSwapMedalsComplete.Invoke();
}

void UIPlayer::CompleteMedalSwap() {
    GetMedalUI().CompleteMedalSwap();
}
