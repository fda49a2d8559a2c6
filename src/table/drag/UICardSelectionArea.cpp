/*
 * Sets a card into a slot at once, at the slot's origin and unturned, and turns a tap on the slot
 * into an event that names the slot.
 */
#include "table/drag/UICardSelectionArea.h"

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardContainerSelectionInfo.h"
#include "platform/ui/RectTransform.h"
#include "table/cards/UICard.h"

void UICardSelectionArea::AttachCard(UICard& card) {
    Hold(&card);
    platform::RectTransform& rect = card.rectTransform();
    rect.SetParent(&transform(), true);
    rect.SetLocalPosition(platform::Vector3::Zero());
    rect.SetLocalEulerAngles(platform::Vector3::Zero());
    card.SetGreyOutWhenDisabled(false);
    card.SetPreselected(false);
}

void UICardSelectionArea::OnPointerClick(const platform::PointerEventData&) {
    CardContainerSelectionInfo info;
    // The info is a local passed by pointer, so it is valid only until this method returns.
    info.containerArea = this;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARD_CONTAINER_TAP, this, &info);
}
