#pragma once

#include <optional>

#include "sdk/ITournamentService.h"
#include "sdk/MatchRules.h"

// A tournament service that is in a match with the given parameters, or in none.
class MatchRulesTestService : public ITournamentService {
public:
    float RandomValue() override { return 0.0f; }
    bool IsMatchInProgress() const override { return inProgress; }
    std::optional<MatchRules> GetMatchRules() const override { return rules; }

    bool inProgress = false;
    std::optional<MatchRules> rules;
};
