/*
 * Turns draw lists into pixels through the painter, either whole or only where they changed.
 * Render hands the list to the tracker, measures where each item may draw, and lets DrawChanges
 * try the partial path; when that declines, Draw paints everything. The extents kept from the last
 * frame must match the tracker's previous list item by item, as they tell which old pixels to
 * clear. Measuring and painting have to agree on corners, alignment and skipped items, or a
 * partial frame would leave stale pixels behind.
 */
#include "platform/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "platform/core/Log.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SpriteRegistry.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/DrawListDiff.h"

namespace platform {

namespace {

// Pixels around an item's corners for the renderer's rounding of where it lands.
constexpr int kSlack = 2;

// The painter's corner order (top-left first, clockwise) from the list's (lower-left
// first).
std::array<Vector2, 4> PainterCorners(const DrawSprite& sprite) {
    const auto& c = sprite.corners;
    return {c[1], c[2], c[3], c[0]};
}

// The painter's alignment of a text's anchor: (0, 0) top-left to (1, 1) bottom-right.
Vector2 AlignmentOf(const DrawText& text) {
    // Relies on the alignments being numbered row by row from the top left. For example 5 gives
    // column 2 and row 1, so (1, 0.5): the middle of the right edge.
    const int anchor = static_cast<int>(text.alignment);
    return {0.5f * static_cast<float>(anchor % 3), 0.5f * static_cast<float>(anchor / 3)};
}

// Rounds outwards before adding the slack, so a span from 10.4 to 20.2 becomes 8 to 23.
PixelBox BoxAround(Vector2 low, Vector2 high) {
    return {
        static_cast<int>(std::floor(low.x)) - kSlack, static_cast<int>(std::floor(low.y)) - kSlack,
        static_cast<int>(std::ceil(high.x)) + kSlack, static_cast<int>(std::ceil(high.y)) + kSlack};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SdlWindow& window, const SpriteRegistry& sprites,
                                   TextCache& texts)
    : _window(&window),
      _sprites(&sprites),
      _texts(&texts),
      _painter(window.renderer(), texts),
      _turnedCopies(window.renderer()),
      // A graphics card's picture is gone once presented, and it turns pictures as
      // cheaply as it copies them.
      _drawsChanges(window.isSoftware()) {
    if (_drawsChanges)
        _painter.UseTurnedCopies(&_turnedCopies);
}

void DrawListRenderer::Invalidate() {
    _tracker.Invalidate();
    _turnedCopies.Clear();
}

void DrawListRenderer::SetBackground(Color color) {
    // An unchanged colour must not invalidate, or setting it every frame would force whole
    // redraws.
    if (color == _background)
        return;
    _background = color;
    Invalidate();
}

bool DrawListRenderer::Render(DrawList list) {
    // The overlay's pixels are no item's: while it shows, and once it has gone, only a
    // whole frame draws (or clears) them.
    const bool whole = _overlayDrawn || (_overlay != nullptr && _overlay->IsShown());
    // Update stands first so that it runs even when the frame is drawn whole anyway; otherwise the
    // tracker would keep the older list.
    if (!_tracker.Update(std::move(list)) && !whole)
        return false;
    const DrawList& current = _tracker.current();
    std::vector<Extent> extents = _drawsChanges ? ExtentsOf(current) : std::vector<Extent>{};
    if (whole || !DrawChanges(current, extents))
        Draw(current);
    // Replaced only now, because DrawChanges still needs the extents of the previous list.
    _extents = std::move(extents);
    _window->Present();
    return true;
}

// Draws whole, since a clip or a partial region would leave parts of a screenshot to chance.
void DrawListRenderer::Redraw() {
    Draw(_tracker.current());
}

void DrawListRenderer::Draw(const DrawList& list) {
    _painter.ClearClip();
    _painter.Clear(_background);
    for (const DrawItem& item : list.items)
        Paint(item);
    // Remembered for the next Render, which must draw whole once more to clear an overlay that has
    // since gone.
    _overlayDrawn = _overlay != nullptr && _overlay->IsShown();
    if (_overlayDrawn)
        _overlay->Draw();
    _lastDrawnArea = static_cast<long long>(_window->pixelWidth()) * _window->pixelHeight();
    EndFrame();
}

// Each reason to decline is checked before the first pixel is drawn, so the caller can fall back
// to Draw freely.
bool DrawListRenderer::DrawChanges(const DrawList& list, const std::vector<Extent>& extents) {
    const DrawList* previous = _tracker.previous();
    // The background is cleared by filling it, which must not blend.
    if (!_drawsChanges || previous == nullptr || _background.a < 1.0f ||
        previous->screenWidth != list.screenWidth || previous->screenHeight != list.screenHeight ||
        _extents.size() != previous->items.size())
        return false;
    const PixelBox screen{0, 0, _window->pixelWidth(), _window->pixelHeight()};
    DamageRegion damage(screen);
    const DrawListDiff diff = DrawListDiff::Between(*previous, list);
    // Items that went or moved leave old pixels to clear, so their former boxes count as damage as
    // well as the new ones below.
    for (std::size_t i = 0; i < _extents.size(); ++i) {
        if (!diff.keptBefore[i])
            damage.Add(_extents[i].box);
    }
    std::vector<PixelBox> whole;
    for (std::size_t i = 0; i < extents.size(); ++i) {
        if (!diff.keptAfter[i])
            damage.Add(extents[i].box);
        // Unchanged items are listed too: a neighbour's damage may cut through them, and drawing
        // only a part would not match the whole picture.
        if (!extents[i].cutsExactly)
            whole.push_back(extents[i].box);
    }
    damage.Cover(whole);
    // In a window of 1000 by 500 pixels, damage above 300000 pixels is drawn whole.
    if (static_cast<double>(damage.Area()) > kWholeFrameShare * static_cast<double>(screen.Area()))
        return false;
    for (const PixelBox& box : damage.boxes()) {
        const Vector2 topLeft{static_cast<float>(box.left), static_cast<float>(box.top)};
        const Vector2 size{static_cast<float>(box.right - box.left),
                           static_cast<float>(box.bottom - box.top)};
        _painter.SetClip(topLeft, size);
        _painter.FillRect(topLeft, size, _background);
        // Goes through the whole list in order, not just the changed items, because the fill has
        // wiped the unchanged ones here as well and overlaps must stack as before.
        for (std::size_t i = 0; i < extents.size(); ++i) {
            if (extents[i].box.Intersects(box))
                Paint(list.items[i]);
        }
    }
    // A clip left in place would cut whatever is drawn next.
    _painter.ClearClip();
    _lastDrawnArea = damage.Area();
    EndFrame();
    return true;
}

// Both drawing paths end here, so the caches count a partial frame just like a whole one.
void DrawListRenderer::EndFrame() {
    _texts->EndFrame();
    _turnedCopies.EndFrame();
}

std::vector<DrawListRenderer::Extent> DrawListRenderer::ExtentsOf(const DrawList& list) {
    std::vector<Extent> extents;
    extents.reserve(list.items.size());
    for (const DrawItem& item : list.items)
        extents.push_back(std::visit([this](const auto& drawn) { return ExtentOf(drawn); }, item));
    return extents;
}

DrawListRenderer::Extent DrawListRenderer::ExtentOf(const DrawSprite& sprite) {
    const std::array<Vector2, 4> corners = PainterCorners(sprite);
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    // An empty name means a plain filled shape, which has no texture. A name that is not found
    // draws nothing, so its extent is an empty box that adds no damage and meets no region.
    const Texture* texture = sprite.sprite.empty() ? nullptr : _sprites->Find(sprite.sprite);
    if (!sprite.sprite.empty() && texture == nullptr)
        return {};
    return {BoxAround(low, high), _painter.IsCutExactly(texture, corners)};
}

DrawListRenderer::Extent DrawListRenderer::ExtentOf(const DrawText& text) {
    // Takes the same text, size, rectangle, alignment and weight as the drawing call in Paint; a
    // change to one must be made in the other.
    const auto area =
        _painter.TextInBoxArea(text.text, text.fontSize, {text.rect.x, text.rect.y},
                               {text.rect.width, text.rect.height}, AlignmentOf(text), text.bold);
    if (!area)
        return {};
    return {BoxAround(area->first, area->first + area->second), true};
}

void DrawListRenderer::Paint(const DrawItem& item) {
    std::visit([this](const auto& drawn) { Paint(drawn); }, item);
}

void DrawListRenderer::Paint(const DrawSprite& sprite) {
    const std::array<Vector2, 4> corners = PainterCorners(sprite);
    if (sprite.sprite.empty()) {
        _painter.FillPolygon(corners, sprite.tint);
        return;
    }
    if (const Texture* texture = _sprites->Find(sprite.sprite)) {
        _painter.DrawTexture(*texture, corners, sprite.tint);
        return;
    }
    // insert reports true only for a name not seen before, which keeps a missing sprite from
    // filling the log every frame.
    if (_missingSprites.insert(sprite.sprite).second)
        Log::Warning("Sprite not found: " + sprite.sprite);
}

void DrawListRenderer::Paint(const DrawText& text) {
    _painter.DrawTextInBox(text.text, text.fontSize, text.color, {text.rect.x, text.rect.y},
                           {text.rect.width, text.rect.height}, AlignmentOf(text), text.bold);
}

}  // namespace platform
