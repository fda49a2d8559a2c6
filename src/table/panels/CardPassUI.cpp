/*
 * Adds pass slots, a confirm button and arrows on the bot seats to CardPlayUI. A confirmed
 * preselection gets its target slot here and goes out as a drop event, which the base class
 * handles; the base then calls back into the overrides here, which refresh the button and play the
 * sound. Confirming sends the selection through the base class. A second list of the slots, kept
 * in order of use, decides which card gives way when they are full.
 */
#include "table/panels/CardPassUI.h"

#include <algorithm>

#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardDroppedInContainerEvent.h"
#include "engine/events/CardSelectionInfo.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ScreenTexts.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "table/TableTimings.h"
#include "table/UIController.h"
#include "table/cards/UICard.h"
#include "table/drag/UICardDeselectArea.h"
#include "table/seats/UIHumanPlayer.h"

namespace {

constexpr const char* kPassLeft = "PASS LEFT";
constexpr const char* kPassRight = "PASS RIGHT";
constexpr const char* kPassFront = "PASS FRONT";

// Without a UIController the list is empty, so loops over it do nothing. The static gives the
// returned reference something that outlives the call.
const std::vector<UIPlayer*>& BotSeats() {
    static const std::vector<UIPlayer*> kNone;
    const UIController* controller = UIController::Instance();
    return controller != nullptr ? controller->BotPlayers() : kNone;
}

void SetAlpha(platform::Image& image, float alpha) {
    platform::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void CardPassUI::SetParts(const Parts& parts) {
    _passCardButton = parts.passCardButton;
    _passCardButtonText = parts.passCardButtonText;
    _cancelButton = parts.cancelButton;
    _selectionAreas = parts.selectionAreas;
}

void CardPassUI::Awake() {
    // Until a slot is used, scene order stands in for order of use.
    _selectionAreasSortedByUse = _selectionAreas;
    _passCardButton->onClick.AddListener([this] { OnConfirmPlayCardButton(); });
    // This subscription lasts from Awake to OnDestroy, while the base class's own follow Show and
    // Hide.
    EventSystemHandler::Instance().SubscribeToEvent(
        EventsIDs::ON_DRAG_UPDATED, EventCallback::Bind<&CardPassUI::OnDragUpdated>(this));
}

void CardPassUI::OnEnable() {
    // The cards of the last pass have gone to another seat.
    for (UICardDropArea* slot : _selectionAreas)
        slot->DetachCard();
    // An explicit false skips the count, so the button is hidden whatever is selected.
    RefreshPassCardButton(false);
}

void CardPassUI::OnDestroy() {
    EventSystemHandler::Instance().UnsubscribeToEvent(
        EventsIDs::ON_DRAG_UPDATED, EventCallback::Bind<&CardPassUI::OnDragUpdated>(this));
    // This override replaces the base one, which still has to drop its own subscriptions.
    CardPlayUI::OnDestroy();
}

void CardPassUI::RefreshPassCardButton(std::optional<bool> canConfirm) {
    // With three cards to select, the second leaves the button hidden, the third shows it, and
    // taking one back hides it again.
    const bool allPlaced = static_cast<int>(SelectedUICards().size()) == cardsToSelect();
    _passCardButton->gameObject().SetActive(canConfirm.value_or(allPlaced));
    SetAlpha(*_cancelButton, 0.0f);
}

void CardPassUI::ProcessSelectedCard(UICard&) {
    RefreshPassCardButton();
}

void CardPassUI::OnDeselect(UICard& view) {
    // The base removes the card from the selection first, because the refresh counts what is left.
    CardPlayUI::OnDeselect(view);
    RefreshPassCardButton();
}

UICardDropArea* CardPassUI::SlotForTappedCard() {
    const auto free = std::find_if(
        _selectionAreas.begin(), _selectionAreas.end(),
        [](const UICardDropArea* slot) { return slot->CanAttachCard() && !slot->IsOccupied(); });
    if (free != _selectionAreas.end())
        return *free;
    const auto oldest = std::find_if(
        _selectionAreasSortedByUse.begin(), _selectionAreasSortedByUse.end(),
        [](const UICardDropArea* slot) { return slot->CanAttachCard() && slot->IsOccupied(); });
    if (oldest == _selectionAreasSortedByUse.end())
        return nullptr;
    // The slot is emptied here, before the drop event is sent, so the drop handler has no held
    // card to return. The replaced card therefore leaves the selection and goes to the hand's area
    // in this method.
    UICard* replaced = (*oldest)->DetachCard();
    OnDeselect(*replaced);
    platform::Tweens::Kill(replaced->transform());
    if (UICardDeselectArea* hand = human().DeselectionArea())
        hand->HoverCard(*replaced, &CardPlayUI::PlayDeselectCardSound);
    return *oldest;
}

void CardPassUI::ProcessPreSelectedCard(const CardSelectionInfo& info) {
    // A target named by the event is used as it is; without one, a slot is looked up, which may
    // send another card back to the hand.
    UICardDropArea* target =
        info.TargetDropArea != nullptr ? info.TargetDropArea : SlotForTappedCard();
    if (target == nullptr)
        return;
    // The slot just used is the last to be replaced.
    std::erase(_selectionAreasSortedByUse, target);
    // Erasing before appending keeps the slot from standing in the list twice: slots 1, 2, 3 with
    // 1 used become 2, 3, 1.
    _selectionAreasSortedByUse.push_back(target);
    CardDroppedInContainerEvent drop;
    drop.CardContainer = target;
    drop.uiCard = info.SelectedCard;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::CARD_DROPPED_IN_CONTAINER, this, &drop);
}

void CardPassUI::HooverCard(UICardDropArea& area, UICard& view) {
    const bool toHand = dynamic_cast<UICardDeselectArea*>(&area) != nullptr;
    area.HoverCard(view, toHand ? &CardPlayUI::PlayDeselectCardSound : &PlayPlaceCardSound);
}

void CardPassUI::SetBotHumanGivesCardsTo(UIPlayer& bot) {
    const std::vector<UIPlayer*>& bots = BotSeats();
    // The place in the bots' list decides the text: with three bots, indices 0, 1 and 2 give left,
    // front and right. The first seat is tested before the last, so a single bot counts as left.
    const auto seat = std::find(bots.begin(), bots.end(), &bot);
    const char* text = kPassFront;
    if (seat == bots.begin())
        text = kPassLeft;
    else if (seat != bots.end() && seat + 1 == bots.end())
        text = kPassRight;
    _passCardButtonText->SetText(ScreenTexts::Get(text));
    RefreshPassArrows(bot);
}

void CardPassUI::RefreshPassArrows(UIPlayer& bot) {
    // Clearing the bots' arrows first leaves just the new receiver marked when the direction
    // changes.
    RemovePassArrows();
    bot.SetArrowDisplay(true);
}

void CardPassUI::RemovePassArrows() {
    for (UIPlayer* seat : BotSeats())
        seat->SetArrowDisplay(false);
}

void CardPassUI::OnConfirmPlayCardButton() {
    SoundManager::PlaySoundAndForget(SoundNames::PASS_BUTTON);
    // Hidden before the cards go out, so that one pass is not confirmed twice.
    _passCardButton->gameObject().SetActive(false);
    RemovePassArrows();
    SendSelectedCards();
}

void CardPassUI::PlayPlaceCardSound() {
    SoundManager::PlaySoundAndForget(SoundNames::PLAYER_PLACE_CARD);
}

void CardPassUI::OnDragUpdated(const void*, const IEventInfo* info) {
    // Null info, or info of another type, means that no card is being dragged: the image then
    // fades back to 0. The earlier fade is ended first, so the two do not compete for the alpha.
    const auto* drag = dynamic_cast<const CardSelectionInfo*>(info);
    platform::Tweens::Kill(*_cancelButton);
    platform::UiTweens::Fade(*_cancelButton, drag != nullptr ? kCancelAlphaWhileDragging : 0.0f,
                             TableTimings::T());
    if (drag != nullptr && drag->SelectedCard != nullptr)
        MoveToAnimationLayer(*drag->SelectedCard);
}
