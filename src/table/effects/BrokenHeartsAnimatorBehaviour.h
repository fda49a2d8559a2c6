#pragma once

#include "engine/MulticastCallback.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
}

// Tells about the states the broken-hearts animation leaves: OnComplete runs with the
// animator and the left state's information whenever the animator on the same object
// leaves a state.
class BrokenHeartsAnimatorBehaviour : public platform::Component {
public:
    MulticastCallback<platform::Animator&, const platform::AnimatorStateInfo&> OnComplete;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _listener = 0;
};
