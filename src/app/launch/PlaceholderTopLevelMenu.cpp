/*
 * Turns the menu's button presses into calls on the launch flow and the debug menu. Both ways of
 * starting share one static flag, so over a whole run this menu adds the audio scene at most once,
 * even if the menu itself is built again.
 */
#include "app/launch/PlaceholderTopLevelMenu.h"

#include "app/launch/LaunchFlowManager.h"
#include "app/launch/LaunchScenes.h"
#include "app/launch/PreSkillzTopLevelMenu.h"
#include "debug/DebugMenuTop.h"
#include "platform/core/SceneManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

using platform::SceneManager;

void PlaceholderTopLevelMenu::SelectStartBingo() {
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_TONE);
    if (!_audioAdded) {
        _audioAdded = true;
        SceneManager::LoadSceneAsync(LaunchScenes::kTemporaryAudioScene,
                                     platform::LoadSceneMode::Additive);
        PreSkillzTopLevelMenu::LoadingAudioExternally();
    }
    if (LaunchFlowManager* launch = LaunchFlowManager::Instance())
        launch->LaunchIntoMatch();
}

void PlaceholderTopLevelMenu::SelectStartSkillz() {
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_TONE);
    // Set without loading anything: the pre-lobby menu adds the audio on its first showing, and a
    // later match started from here must not add it again.
    _audioAdded = true;
    if (LaunchFlowManager* launch = LaunchFlowManager::Instance())
        launch->LaunchIntoSkillzFlow();
}

void PlaceholderTopLevelMenu::SelectDebugMenu() {
    DebugMenuTop::RequestMenu();
}
