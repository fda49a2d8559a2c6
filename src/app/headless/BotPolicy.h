#pragma once

#include "app/headless/HumanPolicy.h"

class HeartsAIBrain;

// Plays the human seat as a bot does, through the seat's own brain and the bots' tree,
// but never with a planned mistake. The brain answers when its tree has run (its next
// frame).
class BotPolicy : public HumanPolicy {
public:
    // `brain` must outlive the policy.
    explicit BotPolicy(HeartsAIBrain& brain);

    void ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) override;
    void ChoosePlay(const BasePlayer& human, const CardList& playable,
                    const RoundDescription& round, Answer answer) override;

private:
    HeartsAIBrain& _brain;
};
