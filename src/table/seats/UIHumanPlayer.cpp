/*
 * Runs the seat whose cards a person chooses. A turn record disables the whole hand and then
 * enables the cards it lists; once the selection is reported complete, the hand is disabled again.
 * A request for the two-of-clubs hint is held as a one-time subscription to the hand's layout
 * event, so the hint is placed after the cards are. A played card flies to the trick container,
 * and the inherited Landed reports the decision.
 */
#include "table/seats/UIHumanPlayer.h"

#include "cards/Card.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/TrickTurnInfo.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "rules/TutorialProgress.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "table/TableTimings.h"
#include "table/cards/FanCardsLayout.h"
#include "table/cards/UICard.h"
#include "table/drag/UICardDeselectArea.h"
#include "table/tutorials/InGameFtue.h"
#include "table/tutorials/InGameFtueManager.h"

namespace {

constexpr int kPlayingSelection = 1;
constexpr int kPassingSelection = 3;

}  // namespace

void UIHumanPlayer::SetDeselectArea(UICardDeselectArea& area) {
    _deselectionArea = &area;
}

void UIHumanPlayer::SetMaxCardSelection(int value) {
    if (value == kPlayingSelection || value == kPassingSelection)
        _maxCardSelection = value;
}

void UIHumanPlayer::Awake() {
    UIPlayer::Awake();
    EventSystemHandler::Instance().SubscribeToEvent(
        EventsIDs::ON_CARDS_SELECTION_COMPLETED,
        EventCallback::Bind<&UIHumanPlayer::OnCardsSelectedCompleted>(this));
}

void UIHumanPlayer::OnDestroy() {
    EventSystemHandler::Instance().UnsubscribeToEvent(
        EventsIDs::ON_CARDS_SELECTION_COMPLETED,
        EventCallback::Bind<&UIHumanPlayer::OnCardsSelectedCompleted>(this));
    // Drops a wait still pending, so the layout cannot call into a destroyed seat.
    WaitForFanToPointAtTwoOfClubs(false);
}

void UIHumanPlayer::WaitForFanToPointAtTwoOfClubs(bool wait) {
    // The flag keeps the subscription single: asking twice before the fan settles still points
    // once, and a removal without a wait does nothing.
    if (wait == _waitingForFan)
        return;
    _waitingForFan = wait;
    const auto callback =
        MulticastCallback<>::Callback::Bind<&UIHumanPlayer::PointAtTwoOfClubs>(this);
    if (wait)
        GetHandContainer().OnDistributeCardsComplete.Subscribe(callback);
    else
        GetHandContainer().OnDistributeCardsComplete.Unsubscribe(callback);
}

void UIHumanPlayer::PointAtTwoOfClubs() {
    // Unsubscribes ahead of the early return below, so a request is used up even when the two is
    // not in this hand.
    WaitForFanToPointAtTwoOfClubs(false);
    UICard* two = nullptr;
    for (UICard* view : GetCards()) {
        if (view->card()->IsCard(Rank::Two, Suit::Clubs))
            two = view;
    }
    if (two == nullptr || TutorialProgress::IsCompleted(TutorialMoments::FirstTimeTwoOfClubs) ||
        !InGameFtueManager::IsAvailable())
        return;
    if (InGameFtue* panel = InGameFtueManager::Instance()->RequestGameTuttorial(
            TutorialMoments::FirstTimeTwoOfClubs))
        panel->SetTwoOfclubs(two->transform().localPosition().x);
}

platform::Vector3 UIHumanPlayer::ScoreFlyoutSource() const {
    const platform::GameObject* source = ScoreFlyoutSourceObject();
    return (source != nullptr ? source->transform() : DiscardPile().transform()).position();
}

void UIHumanPlayer::SetUp(const BasePlayer& player, UIController& controller) {
    UIPlayer::SetUp(player, controller);
    GetHandContainer().Populate();
}

void UIHumanPlayer::SetSelectableCards(const TrickTurnInfo& info) {
    // Disabling the whole hand first leaves just the listed cards enabled, whatever the previous
    // turn allowed. A listed card without a view is skipped.
    for (UICard* view : GetCards())
        view->Interactable(false, true);
    for (const Card* card : info.SelectedCards) {
        if (UICard* view = FindUICard(*card))
            view->Interactable(true, false);
    }
    // The arrow points at the two once the fan has settled.
    if (info.ShowTwoClubsFtue)
        WaitForFanToPointAtTwoOfClubs(true);
    // Follows the subscription above, so the completion of this layout cannot be missed by the
    // hint.
    GetHandContainer().Populate();
}

void UIHumanPlayer::OnCardsSelectedCompleted(const void*, const IEventInfo* info) {
    for (UICard* view : GetCards())
        view->Interactable(false, true);
    // The cast gives null for a null or different record, and then nothing is logged.
    const auto* selection = dynamic_cast<const TrickTurnInfo*>(info);
    if (selection != nullptr && selection->SelectedCards.size() == 1)
        Utility::ConditionalDebugLog(UI_PLAYER_INFO, [selection] {
            return "Selection: " + selection->SelectedCards.front()->ToString();
        });
}

void UIHumanPlayer::EnableCardBack(UICard& view) {
    view.EnableCardImage(UICard::kBack, false);
}

void UIHumanPlayer::AnimateCard(UICard& view) {
    using platform::TransformTweens;
    using TableTimings::T;
    platform::Transform& card = view.transform();
    // A disabled card would otherwise fly greyed out.
    view.SetGreyOutWhenDisabled(false);
    LiftForFlight(view);
    const float scale = SelectedTrickCardContainer().GetRectScale(view.rectTransform());
    // Scaling and moving both last T, so the sound falls on the landing. Unlike the base version,
    // there is no turn-over here and no removal from the fan layout.
    TransformTweens::Scale(card, {scale, scale, 1.0f}, T()).OnComplete([] {
        SoundManager::PlaySoundAndForget(SoundNames::PLAYER_PLACE_CARD);
    });
    TransformTweens::LocalRotate(card, platform::Vector3::Zero(), T() / 3.0f);
    TransformTweens::Move(card, SelectedTrickCardContainer().transform().position(), T())
        .OnComplete([this, &view] { Landed(view); });
}
