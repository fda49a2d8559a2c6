#pragma once

#include <cstdint>

#include "sdk/ITournamentService.h"
#include "sdk/MatchRules.h"

// Stands in front of the process's tournament service for one headless match: the
// random values are the service's own (and counted), the match is in progress and its
// rules are the parameters the match was set up with, as a tournament would send them.
class HeadlessTournamentService : public ITournamentService {
public:
    // `service` must outlive this one.
    HeadlessTournamentService(ITournamentService& service, MatchRules matchRules);

    // One value of the underlying service; its exceptions pass through uncounted.
    float RandomValue() override;
    bool IsMatchInProgress() const override { return true; }
    std::optional<MatchRules> GetMatchRules() const override { return _matchRules; }

    // Values drawn through this service.
    std::uint64_t DrawCount() const { return _drawCount; }

private:
    ITournamentService& _service;
    MatchRules _matchRules;
    std::uint64_t _drawCount = 0;
};
