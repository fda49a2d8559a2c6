#pragma once

#include <string>
#include <vector>

#include "ai/actions/HeartsAIActionTask.h"
#include "ai/actions/RankRange.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Plays the first card, searched from the most dangerous (Highest) or the safest
// (Lowest), that wins or loses against the card leading the trick. Fails when no card
// qualifies.
class PlayPenaltyCardRelativeToTrick final : public HeartsAIActionTask {
public:
    using RankRange = ::RankRange;

    explicit PlayPenaltyCardRelativeToTrick(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    void RestrictedExecute() override;

    RankRange _penaltyRange;
    bool _thatWins;
};
