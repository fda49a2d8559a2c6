#pragma once

#include <optional>

#include "sdk/MatchRules.h"

// What the game asks of the tournament service. The app sets one process-wide
// instance (TournamentService::SetCurrent); the desktop build and the simulator
// use LocalTournamentService, tests a ScriptedTournamentService.
class ITournamentService {
public:
    virtual ~ITournamentService() = default;

    // One seeded draw in [0, 1). Every draw that shapes a deal comes from here,
    // in a fixed order, so entrants of one match receive the same cards.
    virtual float RandomValue() = 0;

    // An integer in [min, max) from one RandomValue draw, mapped by
    // TournamentRandomFormula::RangeFromValue.
    virtual int RandomRange(int min, int max);

    // True between a match's start and its score report (or abort). A service
    // that runs no match (the scripted one) keeps the default.
    virtual bool IsMatchInProgress() const { return false; }
    // The current match's parameters; none outside a match.
    virtual std::optional<MatchRules> GetMatchRules() const { return std::nullopt; }
};
