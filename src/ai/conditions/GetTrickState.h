#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "engine/TrickState.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the trick in play is at the given state; the opposite with Negative.
class GetTrickState final : public HeartsAIConditionTask {
public:
    explicit GetTrickState(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    TrickState _trickState;
    bool _negative;
};
