#pragma once

#include <string>
#include <vector>

#include "ai/actions/HeartsAIActionTask.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Marks to pass the highest (or lowest) unmarked card of the suit, whether or not a card
// of the suit is marked already; nothing when the suit has no unmarked card.
class PassAtLeastOneOfSuit final : public HeartsAIActionTask {
public:
    explicit PassAtLeastOneOfSuit(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    void RestrictedExecute() override;

    Suit _suit;
    bool _highest;
};
