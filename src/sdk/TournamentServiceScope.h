#pragma once

class ITournamentService;

// Makes a service current for the length of the scope and puts the previous one
// back afterwards, so nested scopes (a test inside a fixture) behave.
class TournamentServiceScope {
public:
    explicit TournamentServiceScope(ITournamentService& service);
    ~TournamentServiceScope();
    TournamentServiceScope(const TournamentServiceScope&) = delete;
    TournamentServiceScope& operator=(const TournamentServiceScope&) = delete;

private:
    ITournamentService* _previous;
};
