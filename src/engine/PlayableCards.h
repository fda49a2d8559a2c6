#pragma once

#include <utility>

#include "cards/CardList.h"

// The cards a player may put into a trick. When every card of the hand is legal this is
// the hand list itself, read through as the hand changes; otherwise a list of its own.
class PlayableCards {
public:
    static PlayableCards WholeHand(const CardList& hand) { return PlayableCards(&hand); }
    explicit PlayableCards(CardList cards) : _own(std::move(cards)) {}

    const CardList& List() const { return _hand != nullptr ? *_hand : _own; }
    bool IsWholeHand() const { return _hand != nullptr; }

private:
    explicit PlayableCards(const CardList* hand) : _hand(hand) {}

    const CardList* _hand = nullptr;
    CardList _own;
};
