#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the targeted opponent has failed to follow the suit this hand. A trick led in
// that suit cannot be theirs, and any heart they throw on it goes to someone else.
class OpponentHasShownVoidInSuit final : public HeartsAIConditionTask {
public:
    explicit OpponentHasShownVoidInSuit(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    Suit _suit;
};
