/*
 * Plays a one-shot effect tied to the panel's active state: enabling starts the sound and the
 * animation, and the end of the animation disables the panel again. Each enable subscribes to the
 * state behaviour and each disable unsubscribes, so the two must stay paired.
 */
#include "table/effects/BrokenHeartsPanel.h"

#include "engine/EventCallback.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "table/effects/BrokenHeartsAnimatorBehaviour.h"

using StateCallback =
    MulticastCallback<platform::Animator&, const platform::AnimatorStateInfo&>::Callback;

BrokenHeartsAnimatorBehaviour* BrokenHeartsPanel::Behaviour() const {
    return gameObject().GetComponent<BrokenHeartsAnimatorBehaviour>();
}

void BrokenHeartsPanel::OnEnable() {
    SoundManager::PlaySoundAndForget(SoundNames::HEART_SHATTERING);
    // Subscribed before Play, so that the exit of the state started below cannot be missed.
    if (BrokenHeartsAnimatorBehaviour* behaviour = Behaviour())
        behaviour->OnComplete.Subscribe(
            StateCallback::Bind<&BrokenHeartsPanel::OnStateComplete>(this));
    if (platform::Animator* animator = gameObject().GetComponent<platform::Animator>())
        animator->Play(kAnimationState);
}

void BrokenHeartsPanel::OnDisable() {
    // A panel switched off from outside does not hear its next run's end twice.
    if (BrokenHeartsAnimatorBehaviour* behaviour = Behaviour())
        behaviour->OnComplete.Unsubscribe(
            StateCallback::Bind<&BrokenHeartsPanel::OnStateComplete>(this));
}

void BrokenHeartsPanel::OnStateComplete(platform::Animator&,
                                        const platform::AnimatorStateInfo& info) {
    // OnComplete reports exits from other states too; those must not switch the panel off.
    if (info.IsName(kAnimationState))
        gameObject().SetActive(false);
}
