#pragma once

#include <cstdint>

#include "app/hearts/HeartsArguments.h"
#include "platform/core/ObjectRef.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"

class ITournamentMatchDelegate;
class MatchReportWriter;

// The match the hearts program plays: the local tournament service starts a match of
// its first tournament, which opens the match's scenes as a real match begins.
// - The player's pointer plays the human's seat; with --autoplay a policy does, by
//   pointer too (PointerAutoplay), with the match's parameters taken from --params and
//   --param, and --report receives the match's report line (MatchReportWriter).
// - --print-taps prints where the human's taps land and what the seat did (TapReport).
// - A `--scene-test` run plays by the first-card policy and, once the first deal is on
//   the table, presses pause (pause) or quit (abort) as a player would.
// The service is the current one for as long as the run exists.
class AppMatchRun {
public:
    explicit AppMatchRun(const HeartsArguments& arguments);

    // Registers the match's scenes and starts the match with `lobby` as the service's
    // delegate (the managers' SkillzHandler). False, with an error logged, when there is
    // no tournament to play or its parameters cannot be read.
    bool Begin(ITournamentMatchDelegate& lobby);
    // After each frame: the scene test's press, once its moment has come.
    void AfterFrame();
    // An autoplayed match has ended and its report, if asked for, is written.
    bool AutoplayFinished() const;
    // The report could not be written.
    bool ReportFailed() const;

private:
    const HeartsArguments& _arguments;
    LocalTournamentService _service;
    TournamentServiceScope _serviceScope{_service};
    platform::ObjectRef<MatchReportWriter> _report;
    bool _pressed = false;
};
