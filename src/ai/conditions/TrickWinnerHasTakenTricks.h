#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether the player winning the trick in play has already taken at least MinTricks tricks
// this hand: a player who keeps winning holds the high cards a moon needs.
class TrickWinnerHasTakenTricks final : public HeartsAIConditionTask {
public:
    explicit TrickWinnerHasTakenTricks(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    int _minTricks;
};
