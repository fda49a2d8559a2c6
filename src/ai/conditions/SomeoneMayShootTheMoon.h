#pragma once

#include <string>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Whether another player is the only one who has taken penalty cards this hand and holds
// at least MinPenaltyPoints of them: far enough along for the moon to be worth stopping,
// since stopping it costs the bot penalty cards of its own.
class SomeoneMayShootTheMoon final : public HeartsAIConditionTask {
public:
    explicit SomeoneMayShootTheMoon(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    int _minPenaltyPoints;
};
