/*
 * Plays the human's card as soon as the selection is full. A confirmed card is lifted out of the
 * hand and then selected, and reaching the required count sends the choice. Enabling the panel
 * empties the play slot and matches the arrangement to the number of players.
 */
#include "table/panels/TrickUI.h"

#include "engine/events/CardSelectionInfo.h"
#include "rules/RulesController.h"
#include "table/cards/FanCardsLayout.h"
#include "table/cards/UICard.h"
#include "table/drag/UICardDeselectArea.h"
#include "table/drag/UICardDropArea.h"
#include "table/seats/AlternativeLayout.h"
#include "table/seats/UIHumanPlayer.h"

namespace {

constexpr int kThreePlayers = 3;

}  // namespace

void TrickUI::SetParts(const Parts& parts) {
    playerCardSelectionArea = parts.playerCardSelectionArea;
    LayoutFor3Players = parts.layoutFor3Players;
    _rules = parts.rules;
}

void TrickUI::OnEnable() {
    if (playerCardSelectionArea)
        playerCardSelectionArea->DetachCard();
    if (!LayoutFor3Players)
        return;
    // With no rules, or another count such as four, the layout is reverted, which undoes an
    // earlier three-player arrangement.
    if (_rules != nullptr && _rules->players_Amount() == kThreePlayers)
        LayoutFor3Players->Apply();
    else
        LayoutFor3Players->Revert();
}

void TrickUI::ProcessSelectedCard(UICard&) {
    if (static_cast<int>(SelectedUICards().size()) == cardsToSelect())
        SendSelectedCards();
}

void TrickUI::ProcessPreSelectedCard(const CardSelectionInfo& info) {
    UICard& view = *info.SelectedCard;
    MoveToAnimationLayer(view);
    human().GetHandContainer().RemoveCard(view);
    OnSelect(view);
}

void TrickUI::HooverCard(UICardDropArea& area, UICard& view) {
    // Only a drop on a deselect area gets the sound; other areas receive a null callback.
    const bool toHand = dynamic_cast<UICardDeselectArea*>(&area) != nullptr;
    area.HoverCard(
        view, toHand ? UICardDropArea::SoundCallback(&CardPlayUI::PlayDeselectCardSound) : nullptr);
}
