#pragma once

class BasePlayer;
class Card;

// One card of the trick in play and who put it there.
struct TrickCardPlayInfo {
    const BasePlayer* Player = nullptr;
    const Card* CardPlayed = nullptr;
};
