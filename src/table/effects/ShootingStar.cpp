/*
 * Moves the star by simple ballistic steps each frame. Shoot resets position and speed and
 * switches the motion on; Update then runs until Stop, as the flight has no end of its own.
 */
#include "table/effects/ShootingStar.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void ShootingStar::Shoot() {
    platform::RectTransform& area = platform::RectTransform::Of(gameObject());
    area.SetAnchoredPosition({kStartX, 0.0f});
    area.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    velocityX = kStartSpeed;
    velocityY = kStartSpeed;
    isActive = true;
    ShowImages(true);
}

void ShootingStar::Stop() {
    isActive = false;
    ShowImages(false);
}

void ShootingStar::ShowImages(bool shown) {
    for (platform::Image* image : images)
        image->SetEnabled(shown);
}

void ShootingStar::Update() {
    if (!isActive)
        return;
    const float dt = platform::Time::deltaTime();
    // Upward speed starts at 1000 and loses 1000 per second, so the star climbs for one second
    // before it falls.
    velocityY -= kGravity * dt;
    platform::RectTransform& area = platform::RectTransform::Of(gameObject());
    platform::Vector2 position = area.anchoredPosition();
    // Subtracted because velocityX counts leftward speed.
    position.x -= dt * velocityX;
    position.y += dt * velocityY;
    area.SetAnchoredPosition(position);
    const float length = std::hypot(velocityX, velocityY);
    if (length <= 0.0f)
        return;
    // Tilts the star along its path: -45 degrees at the start, 0 at the top of the arc, then
    // positive as it falls.
    const float degrees = -std::atan((velocityY / length) / (velocityX / length)) * 180.0f /
                          std::numbers::pi_v<float>;
    area.SetLocalEulerAngles({0.0f, 0.0f, degrees});
}
