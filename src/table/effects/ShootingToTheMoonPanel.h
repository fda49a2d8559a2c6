#pragma once

#include "engine/MulticastCallback.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

// The full-screen effect of a shot moon, whoever shot it: whenever the panel is switched
// on it plays "Shooting The Moon" and sets the trigger "Shoot" on the animator of
// `shootingMoonRoot`; the animation switches the panel off at its end
// (ShootingTheMoonAnimator). Whenever the panel goes, OnPanelHidden runs: the round
// summary waits for it; a panel torn down with its scene does not.
class ShootingToTheMoonPanel : public platform::Component {
public:
    static constexpr const char* kShootTrigger = "Shoot";

    MulticastCallback<> OnPanelHidden;

    // The object carrying the animator; set before the panel wakes.
    void SetShootingMoonRoot(platform::GameObject& root);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::ObjectRef<platform::GameObject> shootingMoonRoot;
    platform::ObjectRef<platform::Animator> anmCtrl;
};
