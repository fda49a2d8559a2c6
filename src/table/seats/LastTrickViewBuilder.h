#pragma once

#include <span>
#include <vector>

#include "platform/core/Vector2.h"
#include "table/seats/LastTrickView.h"

namespace platform {
class GameObject;
}

// Where the last trick's parts sit, in canvas units from the table's centre.
struct LastTrickLayout {
    // The tap area, over the human's pile.
    platform::Vector2 pilePosition;
    platform::Vector2 pileSize;
    platform::Vector2 panelPosition;
    platform::Vector2 panelSize;
    platform::Vector2 cardSize;
    // Each seat's card from the panel's centre, in the order of the seats.
    std::span<const platform::Vector2> cardPositions;
};

// Builds the last trick over the whole of `table`, above what the table holds so far:
// the pile's faint tap area captioned "LAST TRICK", the clear dismiss area, and the
// panel with its title and a card place (with the winner's glow) for each of `seats`,
// which pair up with layout.cardPositions. Returns the view, its parts set, hidden.
LastTrickView& BuildLastTrickView(platform::GameObject& table, const LastTrickLayout& layout,
                                  const std::vector<UIPlayer*>& seats);
