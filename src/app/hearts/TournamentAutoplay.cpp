/*
 * Drives a run of matches by writing presses into the event system's pointer input. Each call to
 * AfterFrame either releases the last press or notes whether a match has ended, asks NextTarget
 * for the button that fits the current state, and presses it if a point on it can be reached. No
 * step is remembered beyond the count of matches: the next button is read from the scene each
 * time, so a failed try simply repeats.
 */
#include "app/hearts/TournamentAutoplay.h"

#include <optional>
#include <utility>

#include "app/hearts/TablePointer.h"
#include "app/launch/PreSkillzTopLevelMenu.h"
#include "app/lobby/LobbyScreen.h"
#include "app/scenes/OutroScreen.h"
#include "match/OutroController.h"
#include "match/OutroRoot.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "sdk/ITournamentService.h"
#include "services/FullscreenFadeManager.h"

TournamentAutoplay::TournamentAutoplay(std::string tournament, int matches,
                                       const ITournamentService& service)
    : _tournament(std::move(tournament)), _matches(matches), _service(service) {}

void TournamentAutoplay::AfterFrame() {
    platform::PointerInput& input = platform::EventSystem::Current().input();
    // The release takes a whole call of its own. A match that ends meanwhile is noticed on the
    // next call, as _matchInProgress still holds the older state.
    if (_pressed) {
        input.pressed = false;
        _pressed = false;
        return;
    }
    // The score report ends the match on the service's side.
    const bool inProgress = _service.IsMatchInProgress();
    // Counts the change from running to not running, so a match adds one however long the lobby
    // then stays open.
    if (_matchInProgress && !inProgress)
        ++_played;
    _matchInProgress = inProgress;

    const platform::GameObject* target = NextTarget();
    const std::optional<platform::Vector2> point =
        target != nullptr ? TablePointer::ReachablePoint(*target) : std::nullopt;
    if (!point)
        return;
    input.position = *point;
    input.pressed = true;
    input.pressBegan = true;
    _pressed = true;
}

platform::GameObject* TournamentAutoplay::NextTarget() const {
    if (_matchInProgress) {
        // "Done" hands the score in once; the outro shows a little longer as the screen fades.
        const OutroController* outro = platform::FindObjectOfType<OutroController>();
        const OutroRoot* panel = platform::FindObjectOfType<OutroRoot>();
        // Once the score is handed in, "Done" is no longer a target, even while the outro is still
        // there.
        if (outro == nullptr || !outro->hasToSubmitScore() || panel == nullptr)
            return nullptr;
        platform::Transform* done = panel->transform().Find(kOutroDoneButton);
        return done != nullptr ? &done->gameObject() : nullptr;
    }
    if (_played >= _matches)
        return nullptr;
    if (const LobbyScreen* lobby = ShownLobby())
        return lobby->StartButtonOf(_tournament);
    // Before the first match the launch leads to the lobby: its menu's "PLAY".
    const PreSkillzTopLevelMenu* menu = platform::FindObjectOfType<PreSkillzTopLevelMenu>();
    // The menu counts only before the first match, and not once it is advancing, so "PLAY" is not
    // tapped twice.
    if (_played > 0 || menu == nullptr || menu->advancing() || !ScreenIsClear())
        return nullptr;
    return menu->playButton();
}

bool TournamentAutoplay::ScreenIsClear() {
    const FullscreenFadeManager* fades = FullscreenFadeManager::Instance();
    // Both are asked because a fade that has finished on a dark screen is no longer running, yet
    // not clear. Without a fade manager the screen counts as clear.
    return fades == nullptr || (!fades->IsFading() && fades->IsClear());
}

const LobbyScreen* TournamentAutoplay::ShownLobby() {
    return ScreenIsClear() ? platform::FindObjectOfType<LobbyScreen>() : nullptr;
}

bool TournamentAutoplay::Finished() const {
    return _played >= _matches && ShownLobby() != nullptr;
}
