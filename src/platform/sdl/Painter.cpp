/*
 * Draws shapes, text and textures through an SDL renderer, taking positions in units and scaling
 * them to pixels by _pixelsPerUnit. Polygons, lines and circles go through FillPolygon, which
 * picks a rectangle fill or a triangle fan. Text is fetched as a texture and, like other pictures,
 * goes through DrawTexture, which picks a copy or two triangles. PaintTexture runs the same
 * drawing code on a second painter aimed at a larger texture, then scales the result down. Draw
 * colour, blend mode and clip are state of the shared renderer, so they outlast the call that sets
 * them.
 */
#include "platform/sdl/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdl/RenderTargetScope.h"
#include "platform/sdl/TurnedTextureCache.h"

namespace platform {

namespace {

// Drawing at twice the size and scaling down smooths the edges of generated art.
constexpr int kSupersample = 2;

SDL_Color ToSdl(Color color) {
    // Clamped before scaling, so 1.2 gives 255 rather than wrapping round; 0.5 gives 127.5, which
    // rounds to 128.
    const auto channel = [](float value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// The corners (top-left, top-right, bottom-right, bottom-left) of a rectangle turned
// `angle` degrees clockwise about its centre, and mirrored left to right when the
// corners go round the other way.
struct Placement {
    // In pixels, as it lies before being turned about its centre.
    SDL_FRect rect;
    double angle;
    bool mirrored;
};

// Finds the rectangle, turn and mirroring that reproduce four corners, or nothing when an edge is
// almost zero or the shape is no rectangle. The tests work on unscaled corners; only the returned
// rectangle is multiplied by `scale`.
std::optional<Placement> RectanglePlacement(const std::array<Vector2, 4>& corners, float scale) {
    const Vector2 across = corners[1] - corners[0];
    const Vector2 down = corners[3] - corners[0];
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(down.x, down.y);
    if (width < 1e-3f || height < 1e-3f)
        return std::nullopt;
    // In a parallelogram the third corner is the first plus both edges, so this is the distance
    // from being one. The dot product then checks the right angle relative to the edge lengths:
    // for 100 by 50 it may reach 5.
    const Vector2 opposite = corners[2] - (corners[0] + across + down);
    const float dot = across.x * down.x + across.y * down.y;
    if (std::abs(dot) > 1e-3f * width * height ||
        std::abs(opposite.x) + std::abs(opposite.y) > 1e-2f)
        return std::nullopt;
    // With y growing downwards, a positive cross product means the corners run clockwise. Across
    // (10, 0) and down (0, 5) give 50, a plain picture. Across (-10, 0) gives -50, so the edge is
    // flipped back before the angle is taken, which yields 0 degrees and a mirrored picture
    // instead of a half turn.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    const Vector2 right = mirrored ? across * -1.0f : across;
    double angle = std::atan2(right.y, right.x) * 180.0 / std::numbers::pi;
    // Upright pictures stay exact copies despite rounding in the corners.
    if (std::abs(angle) < 1e-3)
        angle = 0.0;
    const Vector2 centre = corners[0] + (across + down) * 0.5f;
    return Placement{{(centre.x - width / 2.0f) * scale, (centre.y - height / 2.0f) * scale,
                      width * scale, height * scale},
                     angle,
                     mirrored};
}

// The centres of a rounded rectangle's corner arcs: top-right, then clockwise.
std::array<Vector2, 4> CornerCentres(Vector2 topLeft, Vector2 size, float radius) {
    return {{{topLeft.x + size.x - radius, topLeft.y + radius},
             {topLeft.x + size.x - radius, topLeft.y + size.y - radius},
             {topLeft.x + radius, topLeft.y + size.y - radius},
             {topLeft.x + radius, topLeft.y + radius}}};
}

// The box of four points that form an upright rectangle.
std::optional<std::pair<Vector2, Vector2>> AxisAlignedBox(std::span<const Vector2> points) {
    if (points.size() != 4)
        return std::nullopt;
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    // Going round the box, the first edge may run along a row or along a column, so both are
    // tried. Either way points 0 and 2 are opposite corners and span the box.
    const bool rowsFirst = same(points[0].y, points[1].y) && same(points[1].x, points[2].x) &&
                           same(points[2].y, points[3].y) && same(points[3].x, points[0].x);
    const bool columnsFirst = same(points[0].x, points[1].x) && same(points[1].y, points[2].y) &&
                              same(points[2].x, points[3].x) && same(points[3].y, points[0].y);
    if (!rowsFirst && !columnsFirst)
        return std::nullopt;
    const Vector2 low{std::min(points[0].x, points[2].x), std::min(points[0].y, points[2].y)};
    const Vector2 high{std::max(points[0].x, points[2].x), std::max(points[0].y, points[2].y)};
    return std::make_pair(low, high - low);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, TextCache& texts, float pixelsPerUnit)
    : _renderer(renderer), _texts(&texts), _pixelsPerUnit(pixelsPerUnit) {}

void Painter::Clear(Color color) {
    const SDL_Color sdl = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, sdl.r, sdl.g, sdl.b, sdl.a);
    SDL_RenderClear(_renderer);
}

void Painter::FillTriangles(std::span<const Vector2> points, std::span<const int> indices,
                            Color color) {
    const SDL_Color sdl = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const Vector2 point : points) {
        vertices.push_back(
            {{point.x * _pixelsPerUnit, point.y * _pixelsPerUnit}, sdl, {0.0f, 0.0f}});
    }
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void Painter::FillRect(Vector2 topLeft, Vector2 size, Color color) {
    const SDL_Color sdl = ToSdl(color);
    const SDL_FRect rect{topLeft.x * _pixelsPerUnit, topLeft.y * _pixelsPerUnit,
                         size.x * _pixelsPerUnit, size.y * _pixelsPerUnit};
    SDL_SetRenderDrawColor(_renderer, sdl.r, sdl.g, sdl.b, sdl.a);
    // Opaque fills skip blending: the software renderer then fills whole rows at once.
    if (sdl.a == 255)
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(_renderer, &rect);
    // Restored after opaque fills, because a translucent fill does not set a blend mode itself and
    // depends on finding this one.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Fills a convex outline, in either direction, as a fan around its first point; fewer than three
// points draw nothing. Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, hence (n - 2) * 3
// indices.
void Painter::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3)
        return;
    if (const auto box = AxisAlignedBox(points)) {
        FillRect(box->first, box->second, color);
        return;
    }
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    FillTriangles(points, indices, color);
}

// Pieces for a quarter arc: one for every two pixels of radius, from 2 up to 24. A radius of 10
// units at 2 pixels per unit gives 10.
int Painter::ArcSegments(float radius) const {
    return std::clamp(static_cast<int>(radius * _pixelsPerUnit / 2.0f), 2, 24);
}

// Appends segments + 1 points over a quarter turn, both ends included. Corner 0 sweeps from -90 to
// 0 degrees, from top to right on screen, and each further corner starts 90 degrees on, in the
// order of CornerCentres. Existing points are kept, so a caller can put the arc's centre in first.
void Painter::AppendArc(Vector2 centre, float radius, int corner, int segments,
                        std::vector<Vector2>& points) {
    for (int step = 0; step <= segments; ++step) {
        const double angle = std::numbers::pi / 2.0 * (corner - 1 + double(step) / segments);
        points.push_back({centre.x + radius * static_cast<float>(std::cos(angle)),
                          centre.y + radius * static_cast<float>(std::sin(angle))});
    }
}

void Painter::RoundedOutline(Vector2 topLeft, Vector2 size, float radius, int segments,
                             std::vector<Vector2>& points) const {
    // At half the shorter side neighbouring arcs meet; a larger radius would make their centres
    // cross over. A radius of 0 still yields the full number of points, bunched at the corners,
    // which StrokeRoundedRect needs for pairing its outlines.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2.0f);
    const std::array<Vector2, 4> centres = CornerCentres(topLeft, size, radius);
    points.clear();
    // Clockwise on screen from the top-right corner's top end (y grows downwards).
    for (int corner = 0; corner < 4; ++corner)
        AppendArc(centres[corner], radius, corner, segments, points);
}

void Painter::FillRoundedRect(Vector2 topLeft, Vector2 size, float radius, Color color) {
    // A 20 by 10 box with radius 8 is drawn with 5: the middle rectangle is 10 by 10 and the side
    // ones have no height.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2.0f);
    // Three rectangles that do not overlap, and the four corners as quarter discs: the
    // rectangles are far faster to fill in software than one large polygon.
    FillRect({topLeft.x + radius, topLeft.y}, {size.x - 2.0f * radius, size.y}, color);
    FillRect({topLeft.x, topLeft.y + radius}, {radius, size.y - 2.0f * radius}, color);
    FillRect({topLeft.x + size.x - radius, topLeft.y + radius}, {radius, size.y - 2.0f * radius},
             color);
    // Without a radius the middle rectangle has already covered the whole box.
    if (radius <= 0.0f)
        return;
    const int segments = ArcSegments(radius);
    const std::array<Vector2, 4> centres = CornerCentres(topLeft, size, radius);
    std::vector<Vector2> quarter;
    for (int corner = 0; corner < 4; ++corner) {
        // The arc's centre comes first, so that FillPolygon's fan spreads out from it.
        quarter.assign(1, centres[corner]);
        AppendArc(centres[corner], radius, corner, segments, quarter);
        FillPolygon(quarter, color);
    }
}

// Draws the border as a ring of quads between two outlines. The inner one is moved in by the
// thickness on every side, so the stroke stays within the given box. Both use the outer radius's
// segment count, so that point i of one faces point i of the other.
void Painter::StrokeRoundedRect(Vector2 topLeft, Vector2 size, float radius, float thickness,
                                Color color) {
    const int segments = ArcSegments(radius);
    std::vector<Vector2> outer;
    std::vector<Vector2> inner;
    RoundedOutline(topLeft, size, radius, segments, outer);
    RoundedOutline(topLeft + Vector2{thickness, thickness},
                   size - Vector2{2.0f * thickness, 2.0f * thickness},
                   std::max(0.0f, radius - thickness), segments, inner);
    const int count = static_cast<int>(outer.size());
    std::vector<Vector2> points = outer;
    points.insert(points.end(), inner.begin(), inner.end());
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        // Inner points are stored after the outer ones, so count + i faces i. With 2 segments
        // count is 12, and the modulo joins point 11 back to 0 to close the ring.
        indices.insert(indices.end(), {i, next, count + i, next, count + next, count + i});
    }
    FillTriangles(points, indices, color);
}

void Painter::FillCircle(Vector2 centre, float radius, Color color) {
    // Between 8 and 96 points. The loop stops short of a full turn because the polygon closes
    // itself, and a repeated first point would only add an empty triangle.
    const int segments = 4 * ArcSegments(radius);
    std::vector<Vector2> points;
    points.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / segments;
        points.push_back({centre.x + radius * static_cast<float>(std::cos(angle)),
                          centre.y + radius * static_cast<float>(std::sin(angle))});
    }
    FillPolygon(points, color);
}

void Painter::DrawLine(Vector2 from, Vector2 to, float thickness, Color color) {
    const Vector2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    if (length <= 0.0f)
        return;
    // Square to the line and half its thickness long; the division is why zero length returns
    // above. From (0, 0) to (10, 0) with thickness 2 this is (0, 1), so the bar spans y from -1 to
    // 1 and is filled as an upright rectangle.
    const Vector2 side = Vector2{-along.y, along.x} * (thickness / 2.0f / length);
    const Vector2 points[] = {from + side, to + side, to - side, from - side};
    FillPolygon(points, color);
}

void Painter::DrawTexture(const Texture& texture, const std::array<Vector2, 4>& corners,
                          Color tint) {
    if (!texture)
        return;
    const SDL_Color sdl = ToSdl(tint);
    // A rectangle, however turned, is a copy: much faster in software than triangles.
    if (const auto placement = RectanglePlacement(corners, _pixelsPerUnit)) {
        SDL_SetTextureColorMod(texture.get(), sdl.r, sdl.g, sdl.b);
        SDL_SetTextureAlphaMod(texture.get(), sdl.a);
        // An exact comparison works here because RectanglePlacement sets tiny angles to exactly 0.
        if (placement->angle == 0.0 && !placement->mirrored) {
            SDL_RenderCopyF(_renderer, texture.get(), nullptr, &placement->rect);
        } else if (_turnedCopies != nullptr) {
            _turnedCopies->Draw(texture, placement->rect, placement->angle, placement->mirrored);
        } else {
            SDL_RenderCopyExF(_renderer, texture.get(), nullptr, &placement->rect, placement->angle,
                              nullptr, placement->mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        // The tint is state of the texture, not of one copy, so it is reset to keep it from
        // colouring copies made elsewhere.
        SDL_SetTextureColorMod(texture.get(), 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.get(), 255);
        return;
    }
    static constexpr SDL_FPoint kUv[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        // The tint travels in the vertices here, so the texture's own modulation stays untouched.
        // Corner i takes the texture corner of the same index, and the two triangles share the
        // diagonal from 0 to 2.
        vertices[i] = {{corners[i].x * _pixelsPerUnit, corners[i].y * _pixelsPerUnit}, sdl, kUv[i]};
    }
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture.get(), vertices, 4, kIndices, 6);
}

// Fetches the text from the cache, measured in whole pixels: size 12 at 1.5 pixels per unit asks
// for 18. Colour is no part of the request, as it is applied as a tint when drawing. The result
// may be null, which callers treat as nothing to draw.
const Texture* Painter::TextTexture(std::string_view text, float size, bool bold, float alignmentX,
                                    float wrapWidth) {
    // The horizontal anchor also aligns the lines among themselves; exactly 0.25 and 0.75 still
    // count as centred.
    const TextLineAlign lines = alignmentX < 0.25f   ? TextLineAlign::Left
                                : alignmentX > 0.75f ? TextLineAlign::Right
                                                     : TextLineAlign::Center;
    return _texts->Get(text, static_cast<int>(std::lround(size * _pixelsPerUnit)), bold, lines,
                       static_cast<int>(std::lround(wrapWidth * _pixelsPerUnit)));
}

Vector2 Painter::SizeInUnits(const Texture& texture) const {
    return Vector2{static_cast<float>(texture.width()), static_cast<float>(texture.height())} *
           (1.0f / _pixelsPerUnit);
}

void Painter::DrawText(std::string_view text, float size, Color color, Vector2 at, Vector2 anchor,
                       bool bold, float rotation) {
    const Texture* texture = TextTexture(text, size, bold, anchor.x, 0.0f);
    if (texture == nullptr)
        return;
    const Vector2 box = SizeInUnits(*texture);
    // The corners are kept as offsets from the anchor, so turning them leaves that point on `at`.
    // A 40 by 10 text anchored at (0.5, 1) starts at (-20, -10).
    const Vector2 topLeft = box * anchor * -1.0f;
    const Vector2 offsets[] = {
        topLeft, {topLeft.x + box.x, topLeft.y}, topLeft + box, {topLeft.x, topLeft.y + box.y}};
    const double radians = rotation * std::numbers::pi / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    std::array<Vector2, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Vector2 offset = offsets[i];
        // With y growing downwards, a positive rotation turns clockwise: at 90 degrees the offset
        // (1, 0) becomes (0, 1).
        corners[i] =
            at + Vector2{offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
    }
    DrawTexture(*texture, corners, color);
}

std::optional<Painter::PlacedText> Painter::PlaceTextInBox(std::string_view text, float size,
                                                           Vector2 topLeft, Vector2 boxSize,
                                                           Vector2 alignment, bool bold) {
    const Texture* texture = TextTexture(text, size, bold, alignment.x, boxSize.x);
    if (texture == nullptr)
        return std::nullopt;
    const Vector2 textSize = SizeInUnits(*texture);
    // Alignment shares out the spare room: text 40 wide in a box 100 wide starts 30 in at 0.5.
    // Text taller than the box has negative room and sticks out, evenly above and below at 0.5.
    return PlacedText{texture, topLeft + (boxSize - textSize) * alignment, textSize};
}

// Uses the same placement as DrawTextInBox, so the area is the one that call covers for equal
// arguments.
std::optional<std::pair<Vector2, Vector2>> Painter::TextInBoxArea(std::string_view text, float size,
                                                                  Vector2 topLeft, Vector2 boxSize,
                                                                  Vector2 alignment, bool bold) {
    const auto placed = PlaceTextInBox(text, size, topLeft, boxSize, alignment, bold);
    if (!placed)
        return std::nullopt;
    return std::make_pair(placed->topLeft, placed->size);
}

void Painter::DrawTextInBox(std::string_view text, float size, Color color, Vector2 topLeft,
                            Vector2 boxSize, Vector2 alignment, bool bold) {
    const auto placed = PlaceTextInBox(text, size, topLeft, boxSize, alignment, bold);
    if (!placed)
        return;
    const Vector2 at = placed->topLeft;
    const Vector2 end = at + placed->size;
    DrawTexture(*placed->texture, {at, {end.x, at.y}, end, {at.x, end.y}}, color);
}

// Answers by the path a draw would take. Without a texture, the corners must form an upright
// rectangle. With one, a shape that is no rectangle fails and a turned or mirrored picture passes.
// An upright picture passes only if its size, with the fraction dropped, equals the texture's:
// 64.8 pixels wide counts as 64.
bool Painter::IsCutExactly(const Texture* texture, const std::array<Vector2, 4>& corners) const {
    if (texture == nullptr)
        return AxisAlignedBox(corners).has_value();
    const auto placement = RectanglePlacement(corners, _pixelsPerUnit);
    if (!placement)
        return false;
    if (placement->angle != 0.0 || placement->mirrored)
        return true;
    // The renderer copies straight when the whole-pixel size is the texture's.
    return static_cast<int>(placement->rect.w) == texture->width() &&
           static_cast<int>(placement->rect.h) == texture->height();
}

// Rounds to whole pixels and replaces the clip in force instead of intersecting with it, so a
// caller that nests clips has to work out the overlap and set the outer one again.
void Painter::SetClip(Vector2 topLeft, Vector2 size) {
    const SDL_Rect clip{static_cast<int>(std::lround(topLeft.x * _pixelsPerUnit)),
                        static_cast<int>(std::lround(topLeft.y * _pixelsPerUnit)),
                        static_cast<int>(std::lround(size.x * _pixelsPerUnit)),
                        static_cast<int>(std::lround(size.y * _pixelsPerUnit))};
    SDL_RenderSetClipRect(_renderer, &clip);
}

void Painter::ClearClip() {
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Runs `paint` on a transparent texture of twice the size and returns it scaled down, or an empty
// texture on failure. unitsWide spans the full width: 100 pixels for 50 units paint at 100 * 2 /
// 50 = 4 pixels per unit, which is 2 in the result. The height in units follows from the same
// scale.
Texture Painter::PaintTexture(int pixelWidth, int pixelHeight, float unitsWide,
                              const std::function<void(Painter&)>& paint) {
    Texture large =
        Texture::CreateTarget(_renderer, pixelWidth * kSupersample, pixelHeight * kSupersample);
    Texture result = Texture::CreateTarget(_renderer, pixelWidth, pixelHeight);
    if (!large || !result || unitsWide <= 0.0f)
        return {};
    {
        // This scope ends with the inner block, because `large` must no longer be the render
        // target when it is copied from below.
        RenderTargetScope scope(_renderer, large.get());
        if (!scope.ok()) {
            Log::Error(std::string("Could not draw into a texture: ") + SDL_GetError());
            return {};
        }
        Painter painter(_renderer, *_texts, pixelWidth * kSupersample / unitsWide);
        painter.ClearClip();
        painter.Clear({0.0f, 0.0f, 0.0f, 0.0f});
        paint(painter);
    }
    RenderTargetScope scope(_renderer, result.get());
    if (!scope.ok())
        return {};
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // Copying without blending keeps colour and alpha as painted. Blended over the cleared target,
    // half-transparent white would be stored as half-transparent grey and look too dark when
    // drawn.
    SDL_SetTextureBlendMode(large.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(large.get(), SDL_ScaleModeLinear);
    SDL_RenderCopy(_renderer, large.get(), nullptr, nullptr);
    return result;
}

}  // namespace platform
