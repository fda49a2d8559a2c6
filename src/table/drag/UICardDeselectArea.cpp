/*
 * Hands cards straight back to the fan and answers Contains from the fan, not from a held card.
 * SetHuman and OnEnable both register with the seat, so it happens whether the seat is given
 * before or after enabling.
 */
#include "table/drag/UICardDeselectArea.h"

#include "table/cards/FanCardsLayout.h"
#include "table/cards/UICard.h"
#include "table/seats/UIHumanPlayer.h"

void UICardDeselectArea::SetHuman(UIHumanPlayer& human, FanCardsLayout& fan) {
    _human = human;
    SetFan(fan);
    if (isActiveAndEnabled())
        human.SetDeselectArea(*this);
}

void UICardDeselectArea::SetFan(FanCardsLayout& fan) {
    _fan = fan;
}

bool UICardDeselectArea::Contains(const UICard& card) const {
    const FanCardsLayout* fan = _fan.Get();
    return fan != nullptr && fan->Contains(card);
}

void UICardDeselectArea::AttachCard(UICard& card) {
    if (FanCardsLayout* fan = _fan.Get())
        fan->AddCard(card);
}

void UICardDeselectArea::HoverCard(UICard& card, SoundCallback soundCallback) {
    Hold(&card);
    // The base class's flight is not used: the sound runs first, then the fan takes the card.
    if (soundCallback)
        soundCallback();
    AttachCard(card);
}

void UICardDeselectArea::OnEnable() {
    if (UIHumanPlayer* human = _human.Get())
        human->SetDeselectArea(*this);
}
