/*
 * Renders each picture to a texture through the painter and passes it on to the registry under its
 * name.
 */
#include "app/hearts/SpritePainter.h"

#include <string>
#include <utility>

#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteRegistry.h"

// Painter and registry are held by reference and must outlive this object.
SpritePainter::SpritePainter(platform::Painter& painter, platform::SpriteRegistry& sprites,
                             int pixelWidth, int pixelHeight, float unitsWide)
    : _painter(painter),
      _sprites(sprites),
      _pixelWidth(pixelWidth),
      _pixelHeight(pixelHeight),
      _unitsWide(unitsWide) {}

void SpritePainter::Add(std::string_view name, const Paint& paint) {
    platform::Texture picture = _painter.PaintTexture(_pixelWidth, _pixelHeight, _unitsWide, paint);
    // A failed picture is skipped and not counted, and a sprite registered earlier under that name
    // is left alone.
    if (!picture)
        return;
    _sprites.Register(std::string(name), std::move(picture));
    ++_registered;
}
