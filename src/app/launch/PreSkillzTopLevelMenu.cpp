/*
 * Runs the menu as two sequences that meet in _audioLoadRunning: FirstEntryAudioLoad raises it
 * while the audio scene loads, and Advance holds the handover until it falls. The first "PLAY"
 * press sets _advancing, which is not cleared again, so an instance advances once at most. Awake
 * can hide "PLAY" only if SetView has already run.
 */
#include "app/launch/PreSkillzTopLevelMenu.h"

#include "app/launch/LaunchFlowManager.h"
#include "app/launch/LaunchScenes.h"
#include "app/launch/PreSkillzSettingsMenu.h"
#include "match/SkillzHandler.h"
#include "platform/core/AppHost.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceWaits.h"
#include "services/AndroidBackManager.h"
#include "services/FullscreenFadeManager.h"
#include "services/GlobalSettings.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

void PreSkillzTopLevelMenu::SetView(platform::GameObject& playButton,
                                    PreSkillzSettingsMenu& settings) {
    _playButton = &playButton;
    _settings = &settings;
}

void PreSkillzTopLevelMenu::Awake() {
    SoundManager::StopBGMusic();
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->ResetHandler();
    // Reads the flag before Start's sequence clears it. On later showings the button stays as it
    // is, since no sequence would run to bring it back.
    if (platform::GameObject* play = _playButton.Get(); play != nullptr && firstTimeLoadAudioNeeded)
        play->SetActive(false);
}

void PreSkillzTopLevelMenu::Start() {
    SoundManager::PlaySoundAndForget(SoundNames::PRE_SKILLZ_ENTRY_STINGER);
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PushResponder(kBackResponderId, [this] { return OnBack(); });
    if (firstTimeLoadAudioNeeded)
        StartSequence(FirstEntryAudioLoad());
}

bool PreSkillzTopLevelMenu::OnBack() {
    // The press is this menu's either way: nothing under it may answer it.
    if (!_advancing)
        platform::AppHost::Quit();
    return true;
}

platform::Sequence PreSkillzTopLevelMenu::FirstEntryAudioLoad() {
    // Cleared before the first wait, so another menu that starts while this load is still going
    // does not add the scene a second time.
    firstTimeLoadAudioNeeded = false;
    _audioLoadRunning = true;
    // Kept in the sequence's own frame until it ends, which keeps the plain pointer used in the
    // last wait valid.
    const auto load = platform::SceneManager::LoadSceneAsync(LaunchScenes::kTemporaryAudioScene,
                                                             platform::LoadSceneMode::Additive);
    // The load goes on during this delay, so "PLAY" can appear before the audio is in; a press in
    // that gap is held back by Advance.
    co_await platform::Seconds(kPlayButtonDelaySeconds);
    if (platform::GameObject* play = _playButton.Get())
        play->SetActive(true);
    // A plain pointer: g++ 12 destroys a lambda capturing a shared pointer twice inside
    // co_await.
    co_await platform::Until([op = load.get()] { return op->isDone(); });
    _audioLoadRunning = false;
}

void PreSkillzTopLevelMenu::UserRequestsSettings() {
    if (_advancing)
        return;
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_BACK);
    SoundManager::PlaySoundAndForget(SoundNames::UI_DIALOG_FLY_UP);
    if (PreSkillzSettingsMenu* settings = _settings.Get())
        settings->ActivateMenu();
}

void PreSkillzTopLevelMenu::AdvanceToSkillzLobby() {
    if (_advancing)
        return;
    _advancing = true;
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_TONE);
    SoundManager::PlaySoundAndForget(SoundNames::UI_DIALOG_FLY_UP);
    StartSequence(Advance());
}

platform::Sequence PreSkillzTopLevelMenu::Advance() {
    const float fade = _audioLoadRunning ? kAdvanceFadeWhileLoadingSeconds : kAdvanceFadeSeconds;
    if (FullscreenFadeManager* fades = FullscreenFadeManager::Instance())
        fades->FadeToFullBlack(fade);
    co_await platform::Seconds(fade);
    // The full fade passes first, then whatever is left of the load. With a load still running at
    // the press, one that needs 0.2 s more hands over after the 0.6 s fade, and one that needs 2 s
    // more hands over after about 2 s, on a black screen.
    co_await platform::Until([this] { return !_audioLoadRunning; });
    if (AndroidBackManager* back = AndroidBackManager::Instance()) {
        // Until here the responder stayed registered, so that back presses during the fade were
        // swallowed by OnBack.
        back->PopResponder(kBackResponderId);
        back->StopHandler();
    }
    if (GlobalSettings::SKILLZ_SUPPORTED_ON_PLATFORM) {
        if (SkillzHandler* handler = SkillzHandler::Instance())
            handler->LaunchIntoSkillzFromStart();
    } else if (LaunchFlowManager* launch = LaunchFlowManager::Instance()) {
        launch->LaunchIntoTopLevel();
    }
}
