#pragma once

#include <string>
#include <vector>

#include "ai/actions/HeartsAIActionTask.h"
#include "ai/actions/RankRange.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Marks the highest (or lowest) unmarked card of the suit to keep.
class SaveCardOfSuitAndRankRange final : public HeartsAIActionTask {
public:
    using RankRange = ::RankRange;

    explicit SaveCardOfSuitAndRankRange(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    void RestrictedExecute() override;

    Suit _suit;
    RankRange _rankRange;
};
