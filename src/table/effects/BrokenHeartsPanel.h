#pragma once

#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"

class BrokenHeartsAnimatorBehaviour;

namespace platform {
class Animator;
}

// The full-screen effect of the hand's first heart: whenever the panel is switched on it
// plays "Heart Shattering" and the animation state "BrokenHeartAnimation" of the animator
// on its object, and switches itself off when that state has been left. The animator and
// its state behaviour are added to the object before the panel, so that the animator is
// switched on first and does not restart its first state over the panel's.
class BrokenHeartsPanel : public platform::Component {
public:
    static constexpr const char* kAnimationState = "BrokenHeartAnimation";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateComplete(platform::Animator& animator, const platform::AnimatorStateInfo& info);

    BrokenHeartsAnimatorBehaviour* Behaviour() const;
};
