/*
 * Keeps one process-wide pointer that SetCurrent replaces and Current checks before dereferencing.
 */
#include "sdk/TournamentService.h"

#include <stdexcept>

#include "platform/core/Log.h"

namespace {
// Not owning: clear or replace it before the service it points to is destroyed, as Current can
// detect only null.
ITournamentService* g_current = nullptr;
}

ITournamentService& TournamentService::Current() {
    if (g_current == nullptr) {
        const char* message =
            "TournamentService::Current: no tournament service is set. Forgot to call "
            "TournamentService::SetCurrent (or open a TournamentServiceScope) before drawing?";
        platform::Log::Error(message);
        throw std::logic_error(message);
    }
    return *g_current;
}

bool TournamentService::HasCurrent() {
    return g_current != nullptr;
}

void TournamentService::SetCurrent(ITournamentService* service) {
    g_current = service;
}
