#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/sdl/DamageRegion.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/RenderOverlay.h"
#include "platform/sdl/TurnedTextureCache.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/DrawListTracker.h"

namespace platform {

class SdlWindow;
class SpriteRegistry;
class TextCache;

// Draws the interface's draw list on the window. A frame is drawn and presented only
// when its list differs from the last one drawn, so a still table costs no drawing.
// Sprites are looked up by name every frame; a missing one is skipped, with one warning
// per name.
//
// On the software renderer, whose picture stays on the window between frames, a frame
// draws again only where its list changed: the boxes of the items that came, went or
// moved (DrawListDiff), grown over any stretched picture they would cut, each cleared
// and drawn with every item that reaches it. The pixels are those of a whole redraw.
// Turned sprites that keep their size and angle are drawn from turned copies there
// (TurnedTextureCache).
class DrawListRenderer {
public:
    // A frame whose changes cover more than this share of the window is drawn whole.
    static constexpr double kWholeFrameShare = 0.6;

    DrawListRenderer(SdlWindow& window, const SpriteRegistry& sprites, TextCache& texts);

    // The colour of the letterbox bars and of whatever no graphic covers.
    void SetBackground(Color color);
    // Drawn over every frame while it shows (null: none). While it shows, and in the
    // frame after, frames are drawn whole and every Render presents.
    void SetOverlay(RenderOverlay* overlay) { _overlay = overlay; }
    // Draws and presents `list` when it changed (or after Invalidate); returns whether it did.
    bool Render(DrawList list);
    // The next Render draws whatever it is given, whole: the window lost its picture or
    // changed size (and the sprites may have been painted again).
    void Invalidate();
    // Draws the last list again without presenting, so a screenshot can read it.
    void Redraw();
    // The pixels the last Render drew (the whole window, or the changed part).
    long long lastDrawnArea() const { return _lastDrawnArea; }

private:
    // Where an item may draw, and whether a clip may cut it (Painter::IsCutExactly).
    struct Extent {
        PixelBox box;
        bool cutsExactly = true;
    };

    void Draw(const DrawList& list);
    // Draws only the region of `list` that changed since the last frame; false when
    // the frame must be drawn whole instead.
    bool DrawChanges(const DrawList& list, const std::vector<Extent>& extents);
    void EndFrame();
    std::vector<Extent> ExtentsOf(const DrawList& list);
    Extent ExtentOf(const DrawSprite& sprite);
    Extent ExtentOf(const DrawText& text);
    void Paint(const DrawItem& item);
    void Paint(const DrawSprite& sprite);
    void Paint(const DrawText& text);

    SdlWindow* _window;
    const SpriteRegistry* _sprites;
    TextCache* _texts;
    Painter _painter;
    TurnedTextureCache _turnedCopies;
    DrawListTracker _tracker;
    // The extents of the items of the tracker's current list.
    std::vector<Extent> _extents;
    Color _background{0.0f, 0.0f, 0.0f, 1.0f};
    std::set<std::string, std::less<>> _missingSprites;
    bool _drawsChanges = false;
    long long _lastDrawnArea = 0;
    RenderOverlay* _overlay = nullptr;
    // The overlay is on the picture last drawn.
    bool _overlayDrawn = false;
};

}  // namespace platform
