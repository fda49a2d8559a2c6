/*
 * Passes the animator's state exits on to OnComplete from Awake until destruction. Without an
 * animator on the object it registers nothing.
 */
#include "table/effects/BrokenHeartsAnimatorBehaviour.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void BrokenHeartsAnimatorBehaviour::Awake() {
    platform::Animator* animator = gameObject().GetComponent<platform::Animator>();
    if (animator == nullptr)
        return;
    // The listener captures this object, so OnDestroy has to remove it by the stored id before the
    // object is gone.
    _listener = animator->AddStateExitListener(
        [this](platform::Animator& from, const platform::AnimatorStateInfo& info) {
            OnComplete.Invoke(from, info);
        });
}

void BrokenHeartsAnimatorBehaviour::OnDestroy() {
    if (platform::Animator* animator = gameObject().GetComponent<platform::Animator>())
        animator->RemoveStateExitListener(_listener);
}
