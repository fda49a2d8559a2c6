#pragma once

#include "engine/events/IEventInfo.h"

class BasePlayer;
class Card;

// A player has chosen the card it puts into the trick.
struct CardTrickPlay : IEventInfo {
    CardTrickPlay(const BasePlayer* playedBy, const Card* card)
        : PlayedBy(playedBy), CardPlayed(card) {}

    const BasePlayer* PlayedBy;
    const Card* CardPlayed;
};
