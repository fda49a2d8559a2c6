#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/Texture.h"

struct SDL_Renderer;

namespace platform {

class TurnedTextureCache;

// Draws filled shapes, textures and texts on the renderer's current target. Positions
// are in units, y down, mapped to pixels by pixelsPerUnit: 1 for the screen, more
// inside PaintTexture, so generated art is described at one size and drawn at any.
// Shapes are not anti-aliased; PaintTexture smooths its result by drawing at twice the
// size and scaling down.
class Painter {
public:
    Painter(SDL_Renderer* renderer, TextCache& texts, float pixelsPerUnit = 1.0f);

    // Turned textures are drawn through `copies` (null: straight from the texture).
    void UseTurnedCopies(TurnedTextureCache* copies) { _turnedCopies = copies; }

    // Fills the whole target, clip or not.
    void Clear(Color color);
    void FillRect(Vector2 topLeft, Vector2 size, Color color);
    void FillRoundedRect(Vector2 topLeft, Vector2 size, float radius, Color color);
    // A band of `thickness` inside the rounded rectangle's edge.
    void StrokeRoundedRect(Vector2 topLeft, Vector2 size, float radius, float thickness,
                           Color color);
    void FillCircle(Vector2 centre, float radius, Color color);
    // The points of a convex polygon, in order around it.
    void FillPolygon(std::span<const Vector2> points, Color color);
    void DrawLine(Vector2 from, Vector2 to, float thickness, Color color);
    // The whole texture stretched over the four corners (top-left, top-right,
    // bottom-right, bottom-left: any rotation, scale or squash), its colours multiplied
    // by tint, alpha included.
    void DrawTexture(const Texture& texture, const std::array<Vector2, 4>& corners, Color tint);
    // A text of `size` units with its box placed so that the point `anchor` of the box
    // ((0, 0) top-left, (0.5, 0.5) centre, (1, 1) bottom-right) lies at `at`, turned
    // `rotation` degrees clockwise about that point (180: the upside-down corner index).
    void DrawText(std::string_view text, float size, Color color, Vector2 at,
                  Vector2 anchor = {0.5f, 0.5f}, bool bold = false, float rotation = 0.0f);
    // A text inside a box, wrapped at the box's width (a width of 0: only at newlines).
    // `alignment` places it as `anchor` does and aligns its lines across: (0, 0)
    // top-left, (0.5, 0.5) centred, (1, 1) bottom-right. It may overflow the box.
    void DrawTextInBox(std::string_view text, float size, Color color, Vector2 topLeft,
                       Vector2 boxSize, Vector2 alignment, bool bold = false);
    // Where DrawTextInBox draws the text's picture: its top-left corner and size; none
    // for an empty text or when the font cannot be opened.
    std::optional<std::pair<Vector2, Vector2>> TextInBoxArea(std::string_view text, float size,
                                                             Vector2 topLeft, Vector2 boxSize,
                                                             Vector2 alignment, bool bold = false);
    // Whether DrawTexture (a null texture: FillPolygon) gives, inside a clip, the very
    // pixels it gives without one. Straight copies at the texture's size, turned copies
    // and upright fills do; a stretched or slanted picture is sampled on a grid that the
    // clip moves.
    bool IsCutExactly(const Texture* texture, const std::array<Vector2, 4>& corners) const;
    // Later drawing stays inside the rectangle until ClearClip.
    void SetClip(Vector2 topLeft, Vector2 size);
    void ClearClip();

    // A new texture of pixelWidth x pixelHeight, transparent, on which `paint` draws in
    // a space unitsWide units across (and as many down as the pixels' aspect gives).
    // The previous target is back in place afterwards. Empty, with an error logged,
    // when the renderer cannot make render targets.
    Texture PaintTexture(int pixelWidth, int pixelHeight, float unitsWide,
                         const std::function<void(Painter&)>& paint);

private:
    struct PlacedText {
        const Texture* texture;
        Vector2 topLeft;
        Vector2 size;
    };

    std::optional<PlacedText> PlaceTextInBox(std::string_view text, float size, Vector2 topLeft,
                                             Vector2 boxSize, Vector2 alignment, bool bold);
    // The text's texture; lines aligned by alignmentX as DrawTextInBox does.
    const Texture* TextTexture(std::string_view text, float size, bool bold, float alignmentX,
                               float wrapWidth);
    Vector2 SizeInUnits(const Texture& texture) const;
    void FillTriangles(std::span<const Vector2> points, std::span<const int> indices, Color color);
    // Pixel radius to a number of segments for a quarter circle.
    int ArcSegments(float radius) const;
    // The quarter circle of one corner (0 top-right, then clockwise), `segments` steps.
    static void AppendArc(Vector2 centre, float radius, int corner, int segments,
                          std::vector<Vector2>& points);
    void RoundedOutline(Vector2 topLeft, Vector2 size, float radius, int segments,
                        std::vector<Vector2>& points) const;

    SDL_Renderer* _renderer;
    TextCache* _texts;
    float _pixelsPerUnit;
    TurnedTextureCache* _turnedCopies = nullptr;
};

}  // namespace platform
