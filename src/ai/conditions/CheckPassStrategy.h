#pragma once

#include <string>
#include <vector>

#include "ai/PassStrategy.h"
#include "ai/conditions/HeartsAIConditionTask.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the strategy is the one under the passing plan's cursor. Trees may give it
// Negative, which is accepted and ignored: the trees are authored against the plain test.
class CheckPassStrategy final : public HeartsAIConditionTask {
public:
    explicit CheckPassStrategy(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    PassStrategy _strategy;
};
