#pragma once

#include <string>
#include <vector>

#include "ai/actions/HeartsAIActionTask.h"
#include "ai/actions/RankRange.h"
#include "cards/Suit.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Plays from the listed suits' cards, gathered suit by suit in list order, each suit in
// penalty order: Highest plays the last gathered card, Lowest the first. Fails when the
// bot holds none of the suits.
class PlayCardOfSuitWithLessCards final : public HeartsAIActionTask {
public:
    using RankRange = ::RankRange;

    explicit PlayCardOfSuitWithLessCards(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    void RestrictedExecute() override;

    std::vector<Suit> _suits;
    RankRange _rankRange;
};
