/*
 * Shows and hides the settings screen through its object's active state, and keeps a back-key
 * responder registered while it is open. That responder runs UserRequestsExit, so the key and a
 * direct call close the screen in the same way.
 */
#include "app/launch/PreSkillzSettingsMenu.h"

#include "platform/core/GameObject.h"
#include "services/AndroidBackManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

void PreSkillzSettingsMenu::Start() {
    // ActivateMenu can come before this first Start; hiding the object then would close a screen
    // that was just opened.
    if (!_requested)
        gameObject().SetActive(false);
}

bool PreSkillzSettingsMenu::isShown() const {
    return gameObject().activeInHierarchy();
}

void PreSkillzSettingsMenu::ActivateMenu() {
    _requested = true;
    gameObject().SetActive(true);
    if (AndroidBackManager* back = AndroidBackManager::Instance()) {
        back->PushResponder(kBackResponderId, [this] {
            UserRequestsExit();
            return true;
        });
    }
}

void PreSkillzSettingsMenu::UserRequestsExit() {
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PopResponder(kBackResponderId);
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_BACK);
    SoundManager::PlaySoundAndForget(SoundNames::UI_DIALOG_FLY_UP);
    SoundManager::SyncSkillzVolToVantor();
    gameObject().SetActive(false);
}
