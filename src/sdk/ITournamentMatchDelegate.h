#pragma once

struct TournamentMatchInfo;

// The game's side of the lobby: the service calls it when it hands control back.
class ITournamentMatchDelegate {
public:
    virtual ~ITournamentMatchDelegate() = default;

    // A match is about to start; the service already answers the match queries
    // (in progress, rules, info) and draws from the match's seed.
    virtual void OnMatchWillBegin(const TournamentMatchInfo& matchInfo) = 0;
    // The player left the service's screens without starting a match.
    virtual void OnSkillzWillExit() = 0;
};
