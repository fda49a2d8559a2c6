#pragma once

#include "cards/CardList.h"
#include "engine/events/IEventInfo.h"

// Cards of the human's hand: the ones chosen, or the ones that may be chosen.
struct TrickTurnInfo : IEventInfo {
    CardList SelectedCards;
    bool ShowTwoClubsFtue = false;
};
