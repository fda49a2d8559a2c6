#pragma once

#include <set>
#include <string>

#include "platform/core/Color.h"
#include "platform/sdl/Painter.h"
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
class DrawListRenderer {
public:
    DrawListRenderer(SdlWindow& window, const SpriteRegistry& sprites, TextCache& texts);

    // The colour of the letterbox bars and of whatever no graphic covers.
    void SetBackground(Color color);
    // Draws and presents `list` when it changed (or after Invalidate); returns whether it did.
    bool Render(DrawList list);
    // The next Render draws whatever it is given: the window lost its picture or changed size.
    void Invalidate() { _tracker.Invalidate(); }
    // Draws the last list again without presenting, so a screenshot can read it.
    void Redraw();

private:
    void Draw(const DrawList& list);
    void Paint(const DrawSprite& sprite);
    void Paint(const DrawText& text);

    SdlWindow* _window;
    const SpriteRegistry* _sprites;
    TextCache* _texts;
    Painter _painter;
    DrawListTracker _tracker;
    Color _background{0.0f, 0.0f, 0.0f, 1.0f};
    std::set<std::string, std::less<>> _missingSprites;
};

}  // namespace platform
