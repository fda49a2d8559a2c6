#pragma once

#include "platform/core/ObjectRef.h"
#include "table/cards/TouchAreaExit.h"

class UICard;
class UICardFanLayoutHitbox;

// The touch on the human's fan:
// - a finger down on a card, or sliding onto one, raises it and lowers the one before;
// - lifting it confirms the raised card when it can be selected
//   ("OnCardPreSelectionConfirmed", the panel chooses the place);
// - leaving the cards for a whole frame (upwards or off the side) starts dragging the
//   raised card; the zone below the cards cancels instead;
// - sliding back onto the cards or into the zone below them cancels a drag, and the
//   rest of that touch is ignored.
class FanCardSelection {
public:
    // A finger down on a card (firstTouch) or sliding onto one; null releases the card.
    void OnTouchedCard(UICardFanLayoutHitbox* hitbox, bool firstTouch);
    void OnTouchedCancelArea();
    // The finger left a card's hitbox.
    void AbandonedCardsArea();
    // Once a frame.
    void Update();
    void OnTouchLifted();

    bool isInUse() const { return _isInUse; }
    UICard* cardBeingDragged() const { return _cardBeingDragged.Get(); }

private:
    void BeginDrag();
    void SelectCard();
    void CancelDrag() const;
    UICard* LastTouchedCard() const;

    bool _isInUse = false;
    platform::ObjectRef<UICardFanLayoutHitbox> _lastTouchedCard;
    bool _lastTouchedElementIsCancel = false;
    TouchAreaExit _abandonedCardArea;
    bool _deadDrag = false;
    platform::ObjectRef<UICard> _cardBeingDragged;
};
