#include "table/cards/FanCardSelection.h"

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardSelectionInfo.h"
#include "table/cards/FanCardsLayout.h"
#include "table/cards/UICard.h"
#include "table/cards/UICardFanLayoutHitbox.h"
#include "table/drag/UIDragController.h"

UICard* FanCardSelection::LastTouchedCard() const {
    const UICardFanLayoutHitbox* hitbox = _lastTouchedCard.Get();
    return hitbox != nullptr ? hitbox->uiCard() : nullptr;
}

void FanCardSelection::CancelDrag() const {
    if (UIDragController* drag = UIDragController::Instance())
        drag->EndDrag(true);
}

void FanCardSelection::OnTouchedCard(UICardFanLayoutHitbox* hitbox, bool firstTouch) {
    _lastTouchedElementIsCancel = false;
    if (firstTouch) {
        _deadDrag = false;
    } else if (_deadDrag) {
        return;
    } else if (!_isInUse) {
        // A finger that slides in with no touch of ours (a card dragged from a slot)
        // takes that card back to the hand.
        CancelDrag();
        return;
    }
    _abandonedCardArea.Clear();
    if (UICard* last = LastTouchedCard()) {
        if (hitbox != nullptr)
            last->SetPreselected(false);
    } else if (_cardBeingDragged.IsAlive()) {
        // Back over the cards with a card in tow: the drag is off for the whole touch.
        Utility::ConditionalDebugLog(FanCardsLayout::FAN_LAYOUT_INFO, "Cancel drag");
        CancelDrag();
        _cardBeingDragged = nullptr;
        _deadDrag = true;
        return;
    }
    _lastTouchedCard = hitbox;
    if (UICard* touched = LastTouchedCard())
        touched->SetPreselected(true);
    _isInUse = true;
}

void FanCardSelection::OnTouchedCancelArea() {
    _lastTouchedElementIsCancel = true;
    if (UICard* last = LastTouchedCard())
        last->SetPreselected(false);
    CancelDrag();
    if (_cardBeingDragged.IsAlive()) {
        _cardBeingDragged = nullptr;
        _deadDrag = true;
        _isInUse = true;
    }
}

void FanCardSelection::AbandonedCardsArea() {
    // Without a touch of ours (a hovering mouse, a lifted finger) nothing is left.
    if (_isInUse)
        _abandonedCardArea.StartExit();
}

void FanCardSelection::Update() {
    if (_abandonedCardArea.HasAbandonedArea()) {
        if (_lastTouchedElementIsCancel)
            OnTouchedCard(nullptr, false);
        else
            BeginDrag();
    }
    _abandonedCardArea.Update();
}

void FanCardSelection::BeginDrag() {
    if (UICard* card = LastTouchedCard()) {
        UIDragController* drag = UIDragController::Instance();
        if (drag != nullptr && drag->TryBeginDrag(*card))
            _cardBeingDragged = card;
        else
            // Released without a drag: it must not stay raised with nothing touching it.
            card->SetPreselected(false);
    }
    // The dragged card stays raised: the release lowers nothing.
    OnTouchedCard(nullptr, false);
}

void FanCardSelection::OnTouchLifted() {
    if (_cardBeingDragged.IsAlive()) {
        if (UIDragController* drag = UIDragController::Instance())
            drag->EndDrag(false);
        _cardBeingDragged = nullptr;
    } else if (!_lastTouchedElementIsCancel) {
        SelectCard();
    }
    _isInUse = false;
}

void FanCardSelection::SelectCard() {
    UICard* card = LastTouchedCard();
    if (card == nullptr)
        return;
    OnTouchedCard(nullptr, false);
    _abandonedCardArea.Clear();
    if (!card->CanBeSelected)
        return;
    CardSelectionInfo info;
    info.SelectedCard = card;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARD_PRESELECTION_CONFIRMED, this,
                                                 &info);
}
