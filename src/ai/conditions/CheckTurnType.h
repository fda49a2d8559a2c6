#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the request is for the pass (PassingTurn) or for a trick card.
class CheckTurnType final : public HeartsAIConditionTask {
public:
    explicit CheckTurnType(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    bool _passingTurn;
};
