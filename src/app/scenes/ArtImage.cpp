/*
 * Requests the sprite under its name, then makes a stretched panel that shows it.
 */
#include "app/scenes/ArtImage.h"

#include <utility>

#include "app/scenes/SceneUi.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteFiles.h"

platform::Image& AddArtImage(platform::GameObject& parent, std::string name, std::string sprite,
                             std::string_view file, platform::Vector2 shownSize) {
    platform::SpriteFiles::Request(sprite, file, shownSize);
    platform::Image& image = SceneUi::AddPanel(parent, std::move(name), {1.0f, 1.0f, 1.0f, 1.0f});
    SceneUi::Stretch(image.gameObject());
    // The name is moved only here, because the request above still reads it.
    image.SetSprite(std::move(sprite));
    return image;
}
