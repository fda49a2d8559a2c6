#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "cards/Rank.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the bot may choose the card; the opposite with Negative.
class IHaveCard final : public HeartsAIConditionTask {
public:
    explicit IHaveCard(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    Rank _rank;
    Suit _suit;
    bool _negative;
};
