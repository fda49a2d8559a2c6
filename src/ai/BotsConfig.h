#pragma once

#include <string_view>

#include "ai/HeartAIStrategies.h"
#include "services/SceneSingleton.h"

// The strategy every bot of the scene starts from, authored in BOTS_STRATEGY_FILE and
// read once per process. A file that is missing or unreadable leaves a plan of one
// PassRandom and no trick strategies, with an error logged.
class BotsConfig : public SceneSingleton<BotsConfig> {
public:
    static constexpr std::string_view BOTS_STRATEGY_FILE = "ai/BotsStrategy.json";

    const HeartAIStrategies& GlobalStrategy() const { return _strategy; }

    // The strategy a JSON text describes:
    //   {"PassHighest": false, "PassDefaultCardRangeHighest": true,
    //    "PassingStrats": ["PassQOfSpades", "PassRandom"], "TrickStrategies": ["Void"]}
    // Strategies are named by their enumerator names. Throws std::invalid_argument
    // naming the problem (unknown name, missing plan, malformed text).
    static HeartAIStrategies ParseStrategy(std::string_view json);

protected:
    void Initialize() override;

private:
    HeartAIStrategies _strategy;
};
