#pragma once

#include <string>
#include <vector>

#include "ai/actions/HeartsAIActionTask.h"
#include "ai/actions/RankRange.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Plays a card of the suit, read in penalty order: Highest plays the suit's first card
// (its safest), Lowest its last. Fails when the bot has no card of the suit.
class PlayCardOfSuit final : public HeartsAIActionTask {
public:
    using RankRange = ::RankRange;

    explicit PlayCardOfSuit(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    void RestrictedExecute() override;

    Suit _suit;
    RankRange _rankRange;
};
