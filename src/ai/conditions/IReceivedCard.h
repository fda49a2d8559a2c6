#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// With ReceivedQueenOfSpades: whether the bot has taken neither the queen of spades nor
// MinHeartCount hearts in this hand's tricks yet. Always false without it.
class IReceivedCard final : public HeartsAIConditionTask {
public:
    explicit IReceivedCard(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    bool _receivedQueenOfSpades;
    int _minHeartCount;
};
