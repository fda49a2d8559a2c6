#pragma once

#include <string>
#include <vector>

#include "ai/actions/HeartsAIActionTask.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Marks every unmarked card of the suit to pass, highest first.
class PassSuit final : public HeartsAIActionTask {
public:
    explicit PassSuit(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    void RestrictedExecute() override;

    Suit _suit;
};
