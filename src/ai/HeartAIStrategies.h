#pragma once

#include <memory>
#include <vector>

#include "ai/PassStrategy.h"
#include "ai/TrickStrategy.h"

// A bot's authored strategy choices: a passing plan walked by a cursor, and the set of
// trick strategies its tree may use. The code never interprets a strategy; the trees
// pair each test with the actions that carry it out.
//
// The lists are shared between every bot configured from the same record (nothing
// changes them after authoring); each bot has its own cursor. The cursor is set to the
// first entry once, by Reset, and never rewound: a bot that has stepped through its
// plan stays out of passing strategies for the rest of the match.
class HeartAIStrategies {
public:
    using PassStrategyList = std::vector<PassStrategy>;
    using TrickStrategyList = std::vector<TrickStrategy>;

    static constexpr int AIVersion = 0;

    // Carried with the configuration; no task reads it.
    bool PassHighest = false;
    // The strategy under the cursor.
    PassStrategy CurrentPassStrat = PassStrategy::PassRandom;
    // The bot's default when passing: highest rather than lowest cards.
    bool PassDefaultCardRangeHighest = false;
    // The passing plan, tried in order; a playable configuration holds at least one.
    std::shared_ptr<const PassStrategyList> PassingStrats = std::make_shared<PassStrategyList>();
    // The enabled trick strategies; order has no meaning.
    std::shared_ptr<const TrickStrategyList> TrickStrategies =
        std::make_shared<TrickStrategyList>();

    // The cursor is at or past the end of the plan; false without a plan.
    bool RanOutOfPassStrategies() const;
    // Advances the cursor; CurrentPassStrat follows it while it is inside the plan and
    // keeps its last value after the end.
    void GetNextPassingStrat();
    bool IsCurrentPassingStrat(PassStrategy passStrat) const {
        return passStrat == CurrentPassStrat;
    }
    bool HasStrategy(TrickStrategy strat) const;
    bool HasStrategy(PassStrategy strat) const;

    // Copies the flags and shares the lists, then resets the target's cursor.
    void CopyTo(HeartAIStrategies& target) const;
    // Cursor to the first entry of the plan. A configuration without a plan logs a
    // warning and keeps CurrentPassStrat.
    void Reset();

private:
    int _currentPassStratIndex = 0;
};
