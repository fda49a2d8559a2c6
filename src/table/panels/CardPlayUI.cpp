/*
 * Keeps the human's card selection and turns table events into changes of it. Show binds the seat,
 * clears the selection and subscribes; Hide and OnDestroy unsubscribe. A tap on a card in a slot
 * is sent on as a drop event, so taps and drops share one handler, which moves cards between hand,
 * slots and selection. Derived classes decide through virtual methods where a preselected card
 * goes, what follows a selection and how a card settles in an area.
 */
#include "table/panels/CardPlayUI.h"

#include <algorithm>

#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardContainerSelectionInfo.h"
#include "engine/events/CardDroppedInContainerEvent.h"
#include "engine/events/CardSelectionInfo.h"
#include "engine/events/CardSwapInfo.h"
#include "engine/events/TrickTurnInfo.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "table/TableAnimationLayer.h"
#include "table/cards/FanCardsLayout.h"
#include "table/cards/UICard.h"
#include "table/drag/UICardDeselectArea.h"
#include "table/drag/UICardSelectionArea.h"
#include "table/seats/UIHumanPlayer.h"

namespace {

// The pass slot that holds the card, wherever the card is drawn now.
UICardSelectionArea* SlotHolding(const UICard& view) {
    for (UICardDropArea* area : UICardDropArea::ActiveAreas()) {
        // Active areas of other kinds fail the cast and are passed over. Null means that no active
        // slot holds the card.
        auto* slot = dynamic_cast<UICardSelectionArea*>(area);
        if (slot != nullptr && slot->Contains(view))
            return slot;
    }
    return nullptr;
}

void DetachFromSlot(const UICard& view) {
    if (UICardSelectionArea* slot = SlotHolding(view))
        slot->DetachCard();
}

}  // namespace

void CardPlayUI::Show(UIHumanPlayer& humanSeat) {
    // Seat, limit and empty selection are in place before the object is activated, because a
    // derived OnEnable may read them, as CardPassUI's does through its button refresh.
    _human = &humanSeat;
    _cardsToSelect = humanSeat.MaxCardSelection();
    _selectedUICards.clear();
    gameObject().SetActive(true);
    Subscribe(true);
    // Each showing gets a new controller, so no preselection carries over. The event handlers use
    // it without a check, which makes Show a precondition for them.
    _cardSelectionController.emplace();
}

void CardPlayUI::Hide() {
    gameObject().SetActive(false);
    Subscribe(false);
}

void CardPlayUI::OnDestroy() {
    Subscribe(false);
}

void CardPlayUI::Subscribe(bool subscribe) {
    // Hide followed by OnDestroy unsubscribes once, and a second Show without a Hide does not
    // subscribe again.
    if (_subscribed == subscribe)
        return;
    _subscribed = subscribe;
    EventSystemHandler::Instance().SetSubscribed(
        subscribe,
        {
            {EventsIDs::CARD_DROPPED_IN_CONTAINER,
             EventCallback::Bind<&CardPlayUI::OnCardDroppedInContainer>(this)},
            {EventsIDs::ON_CARD_TAP, EventCallback::Bind<&CardPlayUI::OnCardTap>(this)},
            {EventsIDs::ON_CARD_SWAP_CONFIRMED, EventCallback::Bind<&CardPlayUI::OnCardSwap>(this)},
            {EventsIDs::ON_CARD_PRESELECTION_CONFIRMED,
             EventCallback::Bind<&CardPlayUI::OnCardPreSelectionConfirmed>(this)},
            {EventsIDs::ON_CARDS_SELECTION_COMPLETED,
             EventCallback::Bind<&CardPlayUI::OnCardsSelectedCompleted>(this)},
            {EventsIDs::ON_CARD_CONTAINER_TAP,
             EventCallback::Bind<&CardPlayUI::OnCardContainerTap>(this)},
        });
}

CardList CardPlayUI::GetSelectedCards() const {
    CardList cards;
    cards.reserve(_selectedUICards.size());
    // The cards come out in the order they were selected, since OnSelect appends.
    for (const UICard* view : _selectedUICards)
        cards.push_back(view->card());
    return cards;
}

bool CardPlayUI::IsSelected(const UICard& view) const {
    return std::find(_selectedUICards.begin(), _selectedUICards.end(), &view) !=
           _selectedUICards.end();
}

void CardPlayUI::OnSelect(UICard& view) {
    // A card already in the list is not added again, but ProcessSelectedCard still runs for it.
    if (!IsSelected(view))
        _selectedUICards.push_back(&view);
    ProcessSelectedCard(view);
}

void CardPlayUI::OnDeselect(UICard& view) {
    // Erasing a card that is not listed changes nothing, so a card dropped on the hand without
    // having been selected can pass through here too.
    std::erase(_selectedUICards, &view);
    view.CanBeSelected = true;
}

void CardPlayUI::SendSelectedCards() {
    TrickTurnInfo selection;
    selection.SelectedCards = GetSelectedCards();
    // The event data is a local, so the pointer is valid only during this call. This panel
    // subscribes to the same event and drops its preselection in answer.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARDS_SELECTION_COMPLETED, this,
                                                 &selection);
}

void CardPlayUI::MoveToAnimationLayer(UICard& view) {
    if (TableAnimationLayer* layer = TableAnimationLayer::Instance())
        layer->MoveToAnimationLayer(view.transform());
}

void CardPlayUI::PlayDeselectCardSound() {
    SoundManager::PlaySoundAndForget(SoundNames::SINGLE_CARD_RETURNS_TO_HAND);
}

void CardPlayUI::ReturnToHand(UICard& view) {
    MoveToAnimationLayer(view);
    // The card is back in the hand's container before OnDeselect makes it selectable again.
    // OnDeselect is virtual, so CardPassUI refreshes its button at that point.
    human().GetHandContainer().AddCard(view);
    OnDeselect(view);
}

void CardPlayUI::OnCardDroppedInContainer(const void*, const IEventInfo* info) {
    const auto* drop = dynamic_cast<const CardDroppedInContainerEvent*>(info);
    if (drop == nullptr || drop->CardContainer == nullptr || drop->uiCard == nullptr)
        return;
    UICardDropArea& area = *drop->CardContainer;
    UICard& view = *drop->uiCard;
    // A tween still running on the card would pull against the move that follows.
    platform::Tweens::Kill(view.transform());
    if (dynamic_cast<UICardDeselectArea*>(&area) != nullptr) {
        DetachFromSlot(view);
        ReturnToHand(view);
    } else if (auto* slot = dynamic_cast<UICardSelectionArea*>(&area)) {
        // A slot takes one card: the one it held goes back to the hand.
        if (UICard* held = slot->uiCard(); held != nullptr && held != &view) {
            // The slot is emptied before the new card is handed to it. A card dropped on its own
            // slot skips this step: it is detached below and given to the area again.
            slot->DetachCard();
            ReturnToHand(*held);
        }
        // A selected card has already left the hand, so only its old slot is freed. With A in slot
        // 1 and B in slot 2, dropping A on slot 2 returns B to the hand, empties slot 1 and leaves
        // A as the only selected card.
        if (IsSelected(view)) {
            DetachFromSlot(view);
            Utility::ConditionalDebugLog(CARD_PLAY_UI_INFO,
                                         "Moving already selected card to another spot");
        } else {
            MoveToAnimationLayer(view);
            // A card coming from the hand must leave its container here, or it would be both in
            // the hand and in the selection.
            human().GetHandContainer().RemoveCard(view);
            OnSelect(view);
        }
    }
    // Comes after the detaching, because DetachFromSlot finds a slot by the card it holds and
    // could otherwise empty the new one.
    HooverCard(area, view);
}

void CardPlayUI::OnCardTap(const void*, const IEventInfo* info) {
    const auto* tap = dynamic_cast<const CardSelectionInfo*>(info);
    if (tap == nullptr || tap->SelectedCard == nullptr)
        return;
    // Only a card in a slot answers a tap: it goes back to the hand.
    if (SlotHolding(*tap->SelectedCard) == nullptr)
        return;
    CardDroppedInContainerEvent drop;
    // With the hand's area as target, the drop handler frees the slot and returns the card. If the
    // seat has no such area, the handler ignores the event.
    drop.CardContainer = human().DeselectionArea();
    drop.uiCard = tap->SelectedCard;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::CARD_DROPPED_IN_CONTAINER, this, &drop);
}

void CardPlayUI::OnCardContainerTap(const void*, const IEventInfo* info) {
    const auto* tap = dynamic_cast<const CardContainerSelectionInfo*>(info);
    if (tap == nullptr || tap->containerArea == nullptr || !tap->containerArea->CanAttachCard())
        return;
    // Tapping an area sends the preselected card there; with nothing preselected the tap has no
    // effect.
    if (UICard* preselected = _cardSelectionController->PreselectedCard())
        _cardSelectionController->SelectCard(*preselected, tap->containerArea);
}

void CardPlayUI::OnCardSwap(const void*, const IEventInfo* info) {
    const auto* swap = dynamic_cast<const CardSwapInfo*>(info);
    // After a confirmed swap the preselection moves to CardB; info without one leaves it
    // unchanged.
    if (swap != nullptr && swap->CardB != nullptr)
        _cardSelectionController->PreSelectCard(*swap->CardB);
}

void CardPlayUI::OnCardPreSelectionConfirmed(const void*, const IEventInfo* info) {
    const auto* confirmed = dynamic_cast<const CardSelectionInfo*>(info);
    // Only the presence of a card is checked here. The override picks the target, and CardPassUI
    // answers with a drop event that returns to OnCardDroppedInContainer.
    if (confirmed != nullptr && confirmed->SelectedCard != nullptr)
        ProcessPreSelectedCard(*confirmed);
}

void CardPlayUI::OnCardsSelectedCompleted(const void*, const IEventInfo*) {
    // Once a selection is complete, a card that was only preselected must not stay pending for a
    // later tap on an area.
    _cardSelectionController->DropPreSelection();
}
