#pragma once

#include <string>
#include <vector>

#include "ai/actions/HeartsAIActionTask.h"
#include "ai/actions/RankRange.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Plays from the penalty order, restricted to the listed suits unless the list is empty:
// Highest plays the most dangerous card, Lowest the safest. Fails, leaving the decision
// as it was, when the restriction leaves no card.
class PlayPenaltyCard final : public HeartsAIActionTask {
public:
    using RankRange = ::RankRange;

    explicit PlayPenaltyCard(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    void RestrictedExecute() override;

    std::vector<Suit> _ofSuits;
    RankRange _penaltyRange;
};
