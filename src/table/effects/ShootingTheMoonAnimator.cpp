/*
 * Scatters randomly placed, timed and sized sparkles in a ring around a parent, starts the
 * shooting star alongside them, and clears it all when the animation ends. The sparkles made are
 * remembered in one list that the trigger fills and the end handler empties, so the end must
 * follow the trigger for them to be removed.
 */
#include "table/effects/ShootingTheMoonAnimator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "table/effects/ShootingStar.h"
#include "table/effects/ShootingStarSpade.h"

namespace {

constexpr float kMaxWait = 0.4f;
constexpr float kMinStartScale = 0.01f;
constexpr float kMaxStartScale = 0.1f;
constexpr float kMinEndScale = 0.15f;
constexpr float kMaxEndScale = 0.2f;
constexpr float kMinLife = 0.5f;
constexpr float kMaxLife = 1.0f;
constexpr float kHalfTurn = 180.0f;

// Scales one draw onto the range: a draw of 0.25 between 8 and 12 gives 8 + 0.25 * 4 = 9.
float Between(float min, float max) {
    return min + platform::Random::Value() * (max - min);
}

}  // namespace

void ShootingTheMoonAnimator::TriggerShootingStars() {
    platform::GameObject* parent = spadesParent.Get();
    if (parent != nullptr && SpadeTemplate) {
        for (int i = 0; i < numOfSpades; ++i) {
            platform::GameObject& sparkle = platform::Instantiate(SpadeTemplate, *parent);
            auto* spade = sparkle.GetComponent<ShootingStarSpade>();
            if (spade == nullptr)
                continue;
            const float distance = Between(minRadius, maxRadius);
            // The angle's degrees are taken as radians: the shower spreads unevenly, on
            // purpose.
            const float angle = Between(-kHalfTurn, kHalfTurn);
            sparkle.transform().SetLocalPosition(
                {distance * std::cos(angle), distance * std::sin(angle), 0.0f});
            const float wait = Between(0.0f, kMaxWait);
            const float startScale = Between(kMinStartScale, kMaxStartScale);
            const float endScale = Between(kMinEndScale, kMaxEndScale);
            // With at most 0.4 s of waiting and 1 s of life, a sparkle is done about 1.4 s after
            // the trigger at the latest.
            spade->Begin(wait, Between(kMinLife, kMaxLife), startScale, endScale);
            spades.push_back(spade);
        }
    }
    if (ShootingStar* star = shootingStar.Get())
        star->Shoot();
}

void ShootingTheMoonAnimator::ClearSpades() {
    for (ShootingStarSpade* spade : spades)
        platform::Destroy(spade->gameObject());
    // Drops the pointers to the destroyed sparkles, so a second end event does not destroy them
    // again.
    spades.clear();
}

void ShootingTheMoonAnimator::OnAnimationEnd() {
    ClearSpades();
    if (ShootingStar* star = shootingStar.Get())
        star->Stop();
    // The parent goes off only after the cleanup, since this object goes inactive with it.
    if (platform::Transform* parent = transform().parent())
        parent->gameObject().SetActive(false);
}
