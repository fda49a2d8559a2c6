#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace platform {

// A sprite stretched over the object's rectangle, tinted by its colour. Sprites are
// named; the renderer owns the pictures. No sprite name: a plain rectangle of the colour.
class Image : public Graphic {
public:
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

private:
    std::string _sprite;
};

}  // namespace platform
