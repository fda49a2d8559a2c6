#pragma once

#include "app/headless/HumanPolicy.h"

// The first three cards of the hand to pass, the first legal card to play: the simplest
// player, and the one whose games are easiest to follow by hand.
class FirstCardPolicy : public HumanPolicy {
public:
    void ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) override;
    void ChoosePlay(const BasePlayer& human, const CardList& playable,
                    const RoundDescription& round, Answer answer) override;
};
