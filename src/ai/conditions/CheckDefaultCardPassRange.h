#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the bot's default when passing is the highest cards (Highest) or the
// lowest.
class CheckDefaultCardPassRange final : public HeartsAIConditionTask {
public:
    explicit CheckDefaultCardPassRange(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    bool _highest;
};
