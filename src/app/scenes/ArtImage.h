#pragma once

#include <string>
#include <string_view>

#include "platform/core/Vector2.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

// An image of a picture file from the assets, stretched over its parent: the sprite
// `sprite` is drawn from `file` for `shownSize` canvas units (the parent's size) as the
// image is made.
platform::Image& AddArtImage(platform::GameObject& parent, std::string name, std::string sprite,
                             std::string_view file, platform::Vector2 shownSize);
