/*
 * Remembers one raised card by reference and turns a second choice into a confirmation or a swap
 * event. Both paths lower the raised card and forget it before dispatching, so a listener finds no
 * pre-selection left and may start a new one.
 */
#include "table/drag/UICardSelectionController.h"

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardSelectionInfo.h"
#include "engine/events/CardSwapInfo.h"
#include "table/cards/UICard.h"

bool UICardSelectionController::IsPreSelectedCard(const UICard& card) const {
    return _preselected.Get() == &card;
}

void UICardSelectionController::PreSelectCard(UICard& card) {
    card.SetPreselected(true);
    _preselected = card;
}

void UICardSelectionController::SelectCard(UICard& card, UICardDropArea* targetArea) {
    DropPreSelection();
    card.Select();
    CardSelectionInfo info;
    info.SelectedCard = &card;
    info.TargetDropArea = targetArea;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARD_PRESELECTION_CONFIRMED, this,
                                                 &info);
}

void UICardSelectionController::SwapCard(UICard& card) {
    CardSwapInfo info;
    // Must be read before DropPreSelection clears the reference. It is null when nothing was
    // raised.
    info.CardA = _preselected.Get();
    info.CardB = &card;
    DropPreSelection();
    card.Select();
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARD_SWAP_CONFIRMED, this, &info);
}

void UICardSelectionController::DropPreSelection() {
    // A card destroyed in the meantime is skipped, and the reference is cleared either way.
    if (UICard* card = _preselected.Get())
        card->SetPreselected(false);
    _preselected = nullptr;
}
