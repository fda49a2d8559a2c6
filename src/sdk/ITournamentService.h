#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sdk/MatchRules.h"
#include "sdk/TournamentMatchInfo.h"

class ITournamentMatchDelegate;

// What the game asks of the tournament service. The app sets one process-wide
// instance (TournamentService::SetCurrent); the desktop build and the simulator
// use LocalTournamentService, tests a ScriptedTournamentService.
//
// Only the random draws are required. The other operations default to a service
// that runs no match: no lobby, nothing in progress, reports and attachments ignored,
// volumes fixed at kDefaultVolume, no player, no seed.
class ITournamentService {
public:
    static constexpr float kDefaultVolume = 0.5f;

    virtual ~ITournamentService() = default;

    // One seeded draw in [0, 1). Every draw that shapes a deal comes from here,
    // in a fixed order, so entrants of one match receive the same cards.
    virtual float RandomValue() = 0;

    // An integer in [min, max) from one RandomValue draw, mapped by
    // TournamentRandomFormula::RangeFromValue.
    virtual int RandomRange(int min, int max);

    // Hands control to the service's lobby. The delegate (not owned; null for none)
    // hears when a match begins and when the player leaves the lobby.
    virtual void LaunchLobby(ITournamentMatchDelegate* /*matchDelegate*/) {}
    // Ends the current match with the player's final score.
    virtual void ReportFinalScore(int /*score*/) {}
    // Ends the current match as forfeited.
    virtual void AbortMatch() {}
    // The music file the lobby plays while it is open.
    virtual void SetLobbyMusic(std::string_view /*fileName*/) {}

    // The player's volumes as set in the service, in (0, 1).
    virtual float GetMusicVolume() const { return kDefaultVolume; }
    virtual void SetMusicVolume(float /*volume*/) {}
    virtual float GetSfxVolume() const { return kDefaultVolume; }
    virtual void SetSfxVolume(float /*volume*/) {}

    // True between a match's start and its score report (or abort).
    virtual bool IsMatchInProgress() const { return false; }
    // The current match's parameters; none outside a match.
    virtual std::optional<MatchRules> GetMatchRules() const { return std::nullopt; }
    // The current match's description; none outside a match.
    virtual std::optional<TournamentMatchInfo> GetMatchInfo() const { return std::nullopt; }
    // The seed of the current match's draws, so that a player can replay or report the
    // match; none outside a match or from a service that does not tell it.
    virtual std::optional<std::uint32_t> GetMatchSeed() const { return std::nullopt; }
    // The current match's report line (the line hearts-sim --trace makes of it), kept
    // with its result when the match ends: the proof of the score.
    virtual void AttachMatchReport(std::string_view /*reportLine*/) {}
    // The signed-in player's numeric id; none when nobody is signed in.
    virtual std::optional<std::uint64_t> GetCurrentPlayerId() const { return std::nullopt; }
};
