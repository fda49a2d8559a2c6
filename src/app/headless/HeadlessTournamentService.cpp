/*
 * Forwards each draw to the wrapped service and counts it afterwards, so a draw that throws leaves
 * the count unchanged.
 */
#include "app/headless/HeadlessTournamentService.h"

#include <utility>

HeadlessTournamentService::HeadlessTournamentService(ITournamentService& service,
                                                     MatchRules matchRules)
    : _service(service), _matchRules(std::move(matchRules)) {}

float HeadlessTournamentService::RandomValue() {
    const float value = _service.RandomValue();
    ++_drawCount;
    return value;
}
