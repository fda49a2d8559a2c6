#pragma once

#include <cstdint>
#include <optional>

#include "app/hearts/HeartsArguments.h"
#include "app/hearts/TournamentAutoplay.h"
#include "platform/core/ObjectRef.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"

class MatchReportWriter;

// The matches the hearts program plays. A plain run plays the launch (LaunchScenes): the
// splash, the pre-lobby menu, whose "PLAY" opens the local tournament service's lobby
// (LobbyScene), whose matches follow. The runs that drive the game from outside
// (--autoplay, --scene-test, --tournament, --print-taps) skip the launch and its menus:
// their managers are made at once, and the service starts a match of its first
// tournament, which opens the match's scenes as a real match begins; once it is handed
// in, the lobby shows.
// - Every match's report line goes with its score into the player's results.
// - The player's pointer plays the human's seat; with --autoplay a policy does, by
//   pointer too (PointerAutoplay), with the match's parameters taken from --params and
//   --param, and --report receives the match's report line (MatchReportWriter).
// - --print-taps prints where the human's taps land and what the seat did (TapReport).
// - With --tournament the run opens the lobby instead, and TournamentAutoplay plays that
//   tournament's matches from it by pointer.
// - A `--scene-test` run plays by the first-card policy and, once the first deal is on
//   the table, presses pause (pause) or quit (abort) as a player would.
// The service is the current one for as long as the run exists.
class AppMatchRun {
public:
    explicit AppMatchRun(const HeartsArguments& arguments);

    // Registers the match's scenes and the lobby, then opens the launch's first scene, or
    // makes the managers and starts the match (with --tournament, opens the lobby) with
    // their SkillzHandler as the service's delegate. False, with an error logged, when
    // there is no tournament to play or its parameters cannot be read.
    bool Begin();
    // After each frame: the scene test's press, once its moment has come.
    void AfterFrame();
    // An autoplayed match has ended and its report, if asked for, is written; with
    // --tournament, every match has been handed in and the lobby shows again.
    bool AutoplayFinished() const;
    // The report could not be written.
    bool ReportFailed() const;

private:
    void RegisterMatchScenes();
    // No option drives the run from outside.
    bool PlaysTheLaunch() const;

    const HeartsArguments& _arguments;
    LocalTournamentService _service;
    TournamentServiceScope _serviceScope{_service};
    platform::ObjectRef<MatchReportWriter> _report;
    std::optional<TournamentAutoplay> _tournamentAutoplay;
    bool _pressed = false;
};
