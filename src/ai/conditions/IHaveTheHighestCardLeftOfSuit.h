#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the bot's highest choosable card of the suit is above every card of that suit
// nobody has played yet this hand: led, it takes the trick. Played cards are those in the
// discard piles and in the trick in play, which the whole table has seen.
class IHaveTheHighestCardLeftOfSuit final : public HeartsAIConditionTask {
public:
    explicit IHaveTheHighestCardLeftOfSuit(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    Suit _suit;
};
