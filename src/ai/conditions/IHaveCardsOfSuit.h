#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the bot holds at least MinCount choosable cards of the suit: how long a suit
// is decides whether its high cards can be kept safely or are better passed.
class IHaveCardsOfSuit final : public HeartsAIConditionTask {
public:
    explicit IHaveCardsOfSuit(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    Suit _suit;
    int _minCount;
};
