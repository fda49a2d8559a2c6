/*
 * Begin sets up the scenes and has the run's own tournament service start a match; AfterFrame then
 * polls for that match and makes a single request of it. Begin comes first, because without a
 * match AfterFrame finds nothing to press.
 */
#include "app/hearts/SceneTestRun.h"

#include "app/hearts/StandInSeats.h"
#include "app/scenes/BaseMatchScene.h"
#include "app/scenes/PauseAndAbortScene.h"
#include "match/MatchController.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "sdk/TournamentCatalog.h"

using SceneTest = HeartsArguments::SceneTest;

SceneTestRun::SceneTestRun(SceneTest sceneTest, std::uint32_t seed)
    : _sceneTest(sceneTest), _seed(seed), _service(seed) {}

bool SceneTestRun::Begin(ITournamentMatchDelegate& lobby) {
    // Both scenes are registered before StartMatch, which opens them.
    PauseAndAbortScene::Register(true);
    BaseMatchScene::Register(true, [](const BaseMatchScene::Parts& parts) {
        parts.matchObject->AddComponent<StandInSeats>(parts);
    });
    const TournamentCatalog catalog = TournamentCatalog::Load();
    // Checked before the lobby is launched, and needed because front() below requires at least one
    // tournament.
    if (catalog.Tournaments().empty()) {
        platform::Log::Error("The scene test has no tournament to play: is " +
                             std::string(TournamentCatalog::kResourceName) + " in the assets?");
        return false;
    }
    _service.LaunchLobby(&lobby);
    return _service.StartMatch(catalog.Tournaments().front(), _seed);
}

void SceneTestRun::AfterFrame() {
    // Scene tests other than pause and abort make no request and just let the match run.
    if (_pressed || (_sceneTest != SceneTest::Pause && _sceneTest != SceneTest::Abort))
        return;
    // Searched for, not asked for: the match scene opens some frames after the run starts.
    MatchController* match = platform::FindObjectOfType<MatchController>();
    if (match == nullptr || !match->GameHasBegun())
        return;
    // Set before the request, so later frames return early and it is made once.
    _pressed = true;
    if (_sceneTest == SceneTest::Pause)
        match->UserRequestedPause();
    else
        match->UserRequestedEnd();
}
