#pragma once

#include "cards/CardList.h"

class BasePlayer;

// The three cards one player passed to another.
struct CardsExchange {
    const BasePlayer* From = nullptr;
    const BasePlayer* To = nullptr;
    CardList Cards;
};
