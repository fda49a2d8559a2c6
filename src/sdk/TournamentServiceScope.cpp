/*
 * Swaps the current service for a scope's lifetime, so nested scopes must end in reverse order of
 * creation.
 */
#include "sdk/TournamentServiceScope.h"

#include "sdk/TournamentService.h"

TournamentServiceScope::TournamentServiceScope(ITournamentService& service)
    : _previous(TournamentService::HasCurrent() ? &TournamentService::Current() : nullptr) {
    TournamentService::SetCurrent(&service);
}

TournamentServiceScope::~TournamentServiceScope() {
    TournamentService::SetCurrent(_previous);
}
