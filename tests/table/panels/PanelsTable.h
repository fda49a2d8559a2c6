#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/CardDroppedInContainerEvent.h"
#include "engine/events/CardSelectionInfo.h"
#include "engine/events/TrickTurnInfo.h"
#include "table/seats/SeatsTable.h"

namespace panels {

using seats::kFrame;
using seats::Name;

// The human with a hand whose every card can be chosen, the three bots, and the table's
// card events sent as the fan, the cards and the drag controller send them.
class PanelsTable : public seats::SeatsTable {
protected:
    PanelsTable() {
        BuildHuman();
        for (int number = 1; number <= 3; ++number)
            BuildBot(number);
        TellController();
        Seat(*human, Player("Human Player"), "2C 5C 9C KD 3H QS");
        TrickTurnInfo all;
        all.SelectedCards = human->Player()->Cards();
        human->SetSelectableCards(all);
        Wait(TableTimings::T() + 2.0f * kFrame);
    }

    UICard& ViewOf(std::string_view name) const { return View(*human, name); }

    // A tap on a card of the fan confirms it, to go where the panel chooses.
    void Confirm(std::string_view card) {
        CardSelectionInfo info;
        info.SelectedCard = &ViewOf(card);
        Send(EventsIDs::ON_CARD_PRESELECTION_CONFIRMED, info);
    }
    // A tap on a card lying in a slot.
    void Tap(std::string_view card) {
        CardSelectionInfo info;
        info.SelectedCard = &ViewOf(card);
        Send(EventsIDs::ON_CARD_TAP, info);
    }
    // The drag controller lets a card go over an area.
    void Drop(std::string_view card, UICardDropArea& area) {
        CardDroppedInContainerEvent info;
        info.CardContainer = &area;
        info.uiCard = &ViewOf(card);
        Send(EventsIDs::CARD_DROPPED_IN_CONTAINER, info);
    }
    void Send(std::string_view event, const IEventInfo& info) {
        EventSystemHandler::Instance().DispatchEvent(event, this, &info);
    }
    // Lets the cards in flight land.
    void Settle() { Wait(TableTimings::T() + 3.0f * kFrame); }

    // The cards of the fan, sorted: "2C 5C ...".
    std::string InHand() const {
        std::string names;
        for (const UICard* view : fan->cards())
            names += (names.empty() ? "" : " ") + Name(view);
        return names;
    }

    // The chosen cards in choice order.
    static std::string Chosen(const CardPlayUI& panel) {
        return Notation(panel.GetSelectedCards());
    }

    seats::TableReports reports;
};

}  // namespace panels
