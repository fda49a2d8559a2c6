#pragma once

#include <cstdint>

#include "app/hearts/HeartsArguments.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"

class ITournamentMatchDelegate;

// A `--scene-test` run: the local tournament service starts a match of its first
// tournament, which opens the match's scenes as a real match begins; the first-card
// policy plays the human's seat through the table's stand-in, and once the first deal
// is on the table the run presses pause (pause) or quit (abort) as a player would.
// The service is the current one for as long as the run exists.
class SceneTestRun {
public:
    SceneTestRun(HeartsArguments::SceneTest sceneTest, std::uint32_t seed);

    // Registers the match's scenes and starts the match with `lobby` as the service's
    // delegate (the managers' SkillzHandler). False, with an error logged, when there is
    // no tournament to play.
    bool Begin(ITournamentMatchDelegate& lobby);
    // After each frame: the player's press, once its moment has come.
    void AfterFrame();

private:
    HeartsArguments::SceneTest _sceneTest;
    std::uint32_t _seed;
    LocalTournamentService _service;
    TournamentServiceScope _serviceScope{_service};
    bool _pressed = false;
};
