/*
 * Hands control to the tournament service and takes it back. The three LaunchIntoSkillz methods
 * meet in StartLaunch, whose sequence stops the music, fades out, waits, silences the rest and
 * then makes the service call for the kind of hand-off. The lobby launch passes this handler as
 * the delegate; through it the service returns to OnMatchWillBegin, which loads the match scenes,
 * or to OnSkillzWillExit, which loads a menu. The location selection is static, so the scene list
 * needs no instance.
 */
#include "match/SkillzHandler.h"

#include <vector>

#include "analytics/TrackingVarManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceWaits.h"
#include "platform/core/Transform.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentMatchInfo.h"
#include "sdk/TournamentService.h"
#include "services/FullscreenFadeManager.h"
#include "services/GlobalSettings.h"
#include "services/ManagerInstance.h"
#include "services/SoundManager.h"

using platform::LoadSceneMode;
using platform::SceneManager;

namespace {

using Registry = ManagerInstance<SkillzHandler>;

// Null when none is installed: the hand-off then only fades and silences the game.
ITournamentService* Service() {
    return TournamentService::HasCurrent() ? &TournamentService::Current() : nullptr;
}

// What the service is told for each kind of hand-off.
void HandOver(ITournamentService& service, SkillzHandler::SkillzEntry launchMode, int finalsc,
              SkillzHandler& handler) {
    switch (launchMode) {
        case SkillzHandler::SkillzEntry::Submit:
            service.ReportFinalScore(finalsc);
            return;
        case SkillzHandler::SkillzEntry::Abort:
            service.AbortMatch();
            return;
        case SkillzHandler::SkillzEntry::PreSkillz:
            SoundManager::SyncSkillzLaunchSkillzCalled();
            service.LaunchLobby(&handler);
            return;
    }
}

}  // namespace

SkillzHandler* SkillzHandler::Instance() {
    return Registry::Get();
}

void SkillzHandler::Start() {
    // A refused second instance stops here, before it could keep its own object alive across scene
    // loads.
    if (!Registry::Claim(*this, {"SkillzHandler recreation attempt", false}))
        return;
    // Only a root object can be kept on its own; under a parent this one lives as long as the
    // parent does.
    if (transform().parent() == nullptr)
        SceneManager::DontDestroyOnLoad(gameObject());
}

void SkillzHandler::OnDestroy() {
    Registry::Release(*this);
}

void SkillzHandler::LaunchIntoSkillzFromStart() {
    StartLaunch(SkillzEntry::PreSkillz, 0);
}

void SkillzHandler::LaunchIntoSkillzFromAbort() {
    StartLaunch(SkillzEntry::Abort, 0);
}

void SkillzHandler::LaunchIntoSkillzFromSubmit(int finalsc) {
    StartLaunch(SkillzEntry::Submit, finalsc);
}

void SkillzHandler::StartLaunch(SkillzEntry launchMode, int finalsc) {
    // The handle runs from the request through the fade to the service call, so a second tap 0.1 s
    // after the first falls within the 0.3 s wait and is dropped.
    if (launchIntoSkillzSequence.IsRunning()) {
        Utility::ConditionalDebugLog(DEBUG_SKILLZ_HANDLER,
                                     "Hand-off request dropped: another one is running");
        return;
    }
    launchIntoSkillzSequence = StartSequence(LaunchIntoSkillzSequence(launchMode, finalsc));
}

platform::Sequence SkillzHandler::LaunchIntoSkillzSequence(SkillzEntry launchMode, int finalsc) {
    SoundManager::StopBGMusic();
    if (ITournamentService* service = Service())
        service->SetLobbyMusic(kLobbyMusic);
    if (FullscreenFadeManager* fades = FullscreenFadeManager::Instance())
        fades->FadeToFullBlack(kFadeSeconds);
    // The wait equals the fade time, so the remaining sounds are cut and the service takes over
    // when the screen should be black.
    co_await platform::Seconds(kFadeSeconds);
    SoundManager::StopEverything();
    // The service is looked up again because it may have been replaced or removed during the wait.
    if (ITournamentService* service = Service())
        HandOver(*service, launchMode, finalsc, *this);
    SoundManager::SyncSkillzVolToVantor();
}

void SkillzHandler::OnMatchWillBegin(const TournamentMatchInfo& matchInfo) {
    SoundManager::SkillzMatchWillBegin_SyncVantorToSkillz();
    LaunchIntoMatch();
    if (TrackingVarManager* tracking = TrackingVarManager::Instance())
        tracking->OnMatchStart(matchInfo.isCash);
}

void SkillzHandler::OnSkillzWillExit() {
    SceneManager::LoadScene(GlobalSettings::USE_THE_SKILLZ_BYPASS_LOBBY ? kTopLevelMenuScene
                                                                        : kPreSkillzMenuScene);
}

std::vector<std::string> SkillzHandler::MatchScenes() {
    std::vector<std::string> scenes;
    if (_locationSelection) {
        // Calling the selection may use up a draw, so MatchScenes should be called once per match,
        // as LaunchIntoMatch does.
        if (std::string location = _locationSelection(); SceneManager::IsRegistered(location))
            scenes.push_back(std::move(location));
    }
    scenes.emplace_back(kPauseAndAbortScene);
    scenes.emplace_back(kBaseMatchScene);
    return scenes;
}

void SkillzHandler::SetLocationSelection(LocationSelection selection) {
    _locationSelection = std::move(selection);
}

void SkillzHandler::LaunchIntoMatch() {
    const std::vector<std::string> scenes = MatchScenes();
    // The first replaces the lobby's scenes; the others join it.
    LoadSceneMode mode = LoadSceneMode::Single;
    for (const std::string& scene : scenes) {
        // With a location the modes are Single, Additive, Additive. Without one the pause and
        // abort scene comes first and does the replacing, and only the base match is added.
        SceneManager::LoadScene(scene, mode);
        mode = LoadSceneMode::Additive;
    }
}
