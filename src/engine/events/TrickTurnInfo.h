#pragma once

#include <vector>

#include "engine/events/IEventInfo.h"

class Card;

// Cards of the human's hand: the ones chosen, or the ones that may be chosen.
struct TrickTurnInfo : IEventInfo {
    std::vector<const Card*> SelectedCards;
    bool ShowTwoClubsFtue = false;
};
