/*
 * Lets the player leave the lobby once, either into a match or out of it. Start fades the screen
 * in and takes over the back key; the buttons and that key lead to StartMatch or Leave, and both
 * must first get past HandOver.
 */
#include "app/lobby/LobbyScreen.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "sdk/LocalTournamentService.h"
#include "services/AndroidBackManager.h"
#include "services/FullscreenFadeManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

LobbyScreen::LobbyScreen(LocalTournamentService& service) : _service(service) {}

void LobbyScreen::Start() {
    if (FullscreenFadeManager* fades = FullscreenFadeManager::Instance())
        fades->FadeToClear(kFadeSeconds);
    if (AndroidBackManager* back = AndroidBackManager::Instance()) {
        // A new place: the menu that handed over stopped the back key on its way out.
        back->ResetHandler();
        // The press counts as handled even after a handover, when Leave itself does nothing.
        back->PushResponder(kBackResponderId, [this] {
            Leave();
            return true;
        });
    }
}

void LobbyScreen::OnDestroy() {
    // The responder holds a pointer to this screen, so it must not stay registered after the
    // screen is gone.
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PopResponder(kBackResponderId);
}

// True for the first caller only. After a press on "Start", a second tap or the back key gets
// false and returns before any sound or call to the service.
bool LobbyScreen::HandOver() {
    if (_handedOver)
        return false;
    _handedOver = true;
    return true;
}

void LobbyScreen::StartMatch(const Tournament& tournament) {
    if (!HandOver())
        return;
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_TONE);
    _service.StartMatch(tournament);
}

void LobbyScreen::Leave() {
    if (!HandOver())
        return;
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_BACK);
    _service.LeaveLobby();
}

// Follows the names set by LobbyScene, from the list to the row to its button; a name that is not
// found at any step gives null.
platform::GameObject* LobbyScreen::StartButtonOf(std::string_view tournament) const {
    const platform::Transform* rows = transform().Find(kRowsName);
    const platform::Transform* row = rows != nullptr ? rows->Find(tournament) : nullptr;
    const platform::Transform* button = row != nullptr ? row->Find(kStartButtonName) : nullptr;
    return button != nullptr ? &button->gameObject() : nullptr;
}
