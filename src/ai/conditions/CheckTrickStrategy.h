#pragma once

#include <string>
#include <vector>

#include "ai/TrickStrategy.h"
#include "ai/conditions/HeartsAIConditionTask.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the bot's configuration enables the trick strategy.
class CheckTrickStrategy final : public HeartsAIConditionTask {
public:
    explicit CheckTrickStrategy(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    TrickStrategy _strategy;
};
