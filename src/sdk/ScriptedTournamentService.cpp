/*
 * Hands out the scripted values in order, one per RandomValue call; the inherited RandomRange uses
 * one up too.
 */
#include "sdk/ScriptedTournamentService.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Log.h"

ScriptedTournamentService::ScriptedTournamentService(std::vector<float> values)
    : _values(std::move(values)) {}

float ScriptedTournamentService::RandomValue() {
    // With three values, the fourth draw throws and _next stays at 3.
    if (_next == _values.size()) {
        const std::string message = "ScriptedTournamentService: the script ran out after " +
                                    std::to_string(_values.size()) +
                                    " values; the code drew more often than the test scripted";
        platform::Log::Error(message);
        throw std::out_of_range(message);
    }
    return _values[_next++];
}
