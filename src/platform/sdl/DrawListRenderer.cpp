#include "platform/sdl/DrawListRenderer.h"

#include <utility>
#include <variant>

#include "platform/core/Log.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SpriteRegistry.h"
#include "platform/sdl/TextCache.h"

namespace platform {

DrawListRenderer::DrawListRenderer(SdlWindow& window, const SpriteRegistry& sprites,
                                   TextCache& texts)
    : _window(&window), _sprites(&sprites), _texts(&texts), _painter(window.renderer(), texts) {}

void DrawListRenderer::SetBackground(Color color) {
    if (color == _background)
        return;
    _background = color;
    Invalidate();
}

bool DrawListRenderer::Render(DrawList list) {
    if (!_tracker.Update(std::move(list)))
        return false;
    Draw(_tracker.current());
    _window->Present();
    return true;
}

void DrawListRenderer::Redraw() {
    Draw(_tracker.current());
}

void DrawListRenderer::Draw(const DrawList& list) {
    _painter.ClearClip();
    _painter.Clear(_background);
    for (const DrawItem& item : list.items)
        std::visit([this](const auto& drawn) { Paint(drawn); }, item);
    _texts->EndFrame();
}

void DrawListRenderer::Paint(const DrawSprite& sprite) {
    // The list gives the picture's lower-left corner first and goes clockwise; the
    // painter starts at the top-left.
    const auto& c = sprite.corners;
    const std::array<Vector2, 4> corners{c[1], c[2], c[3], c[0]};
    if (sprite.sprite.empty()) {
        _painter.FillPolygon(corners, sprite.tint);
        return;
    }
    if (const Texture* texture = _sprites->Find(sprite.sprite)) {
        _painter.DrawTexture(*texture, corners, sprite.tint);
        return;
    }
    if (_missingSprites.insert(sprite.sprite).second)
        Log::Warning("Sprite not found: " + sprite.sprite);
}

void DrawListRenderer::Paint(const DrawText& text) {
    const int anchor = static_cast<int>(text.alignment);
    const Vector2 alignment{0.5f * static_cast<float>(anchor % 3),
                            0.5f * static_cast<float>(anchor / 3)};
    _painter.DrawTextInBox(text.text, text.fontSize, text.color, {text.rect.x, text.rect.y},
                           {text.rect.width, text.rect.height}, alignment, text.bold);
}

}  // namespace platform
