#pragma once

#include <string>
#include <vector>

#include "ai/CardProcessing.h"
#include "ai/conditions/HeartsAIConditionTask.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the bot may choose a card of the suit whose rank is in the range.
class IHaveACardOfSuitAndRankRange final : public HeartsAIConditionTask {
public:
    explicit IHaveACardOfSuitAndRankRange(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    Suit _suit;
    AIAnalysis::CardProcessing::CardRange _range;
};
