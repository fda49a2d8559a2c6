#include "table/effects/ShootingToTheMoonPanel.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

void ShootingToTheMoonPanel::SetShootingMoonRoot(platform::GameObject& root) {
    shootingMoonRoot = &root;
}

void ShootingToTheMoonPanel::Awake() {
    if (platform::GameObject* root = shootingMoonRoot.Get())
        anmCtrl = root->GetComponent<platform::Animator>();
}

void ShootingToTheMoonPanel::OnEnable() {
    SoundManager::PlaySoundAndForget(SoundNames::SHOOTING_THE_MOON);
    // Waits, when the animator is not on yet, until it enters its first state.
    if (platform::Animator* animator = anmCtrl.Get())
        animator->SetTrigger(kShootTrigger);
}

void ShootingToTheMoonPanel::OnDisable() {
    // Torn down with its scene, it hides nothing: whoever waits for it goes too, and the
    // game they would show is gone already.
    if (gameObject().IsDestroyRequested())
        return;
    OnPanelHidden.Invoke();
}
