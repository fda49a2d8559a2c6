#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/ObjectTemplate.h"

class ShootingStar;
class ShootingStarSpade;

// The moon animation's events: the shower of spade sparkles with the shooting star, and
// the end, which clears them and switches the panel (this object's parent) off. The
// sparkles' draws come from the engine's own generator, never the tournament's.
class ShootingTheMoonAnimator : public platform::Component {
public:
    // Builds one sparkle (with its ShootingStarSpade) under the parent it is given.
    platform::ObjectTemplate SpadeTemplate;
    platform::ObjectRef<platform::GameObject> spadesParent;
    int numOfSpades = 10;
    // In the units of `spadesParent`.
    float minRadius = 8.0f;
    float maxRadius = 12.0f;
    platform::ObjectRef<ShootingStar> shootingStar;
    std::vector<ShootingStarSpade*> spades;

    void TriggerShootingStars();
    void OnAnimationEnd();

private:
    void ClearSpades();
};
