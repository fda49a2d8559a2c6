#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Image;
}

// The star that streaks over the moon: shot from the right, it flies left on a falling
// arc, turned along its way.
class ShootingStar : public platform::Component {
public:
    static constexpr float kStartX = 800.0f;
    static constexpr float kStartSpeed = 1000.0f;
    // Canvas units per second squared, pulling it down.
    static constexpr float kGravity = 1000.0f;

    std::vector<platform::Image*> images;
    bool isActive = false;
    float velocityX = 0.0f;
    float velocityY = 0.0f;

    // Back to its start, unturned, moving and shown.
    void Shoot();
    // Hidden; it stays where it is.
    void Stop();

protected:
    void Update() override;

private:
    void ShowImages(bool shown);
};
