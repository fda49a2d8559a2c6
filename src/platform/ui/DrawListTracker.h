#pragma once

#include "platform/ui/DrawList.h"

namespace platform {

// Remembers the last frame's draw list so that a renderer draws only frames that differ:
// an idle table costs nothing to redraw. It keeps the list before it too, so a renderer
// can draw again only what changed.
class DrawListTracker {
public:
    // Keeps `next` and returns whether it differs from the previous list (the first list
    // always counts as changed).
    bool Update(DrawList next);
    const DrawList& current() const { return _current; }
    // The list current before the last Update that changed it; null when the picture on
    // screen cannot be trusted (none yet, or invalidated since).
    const DrawList* previous() const { return _hasPrevious ? &_previous : nullptr; }
    // Forces the next Update to count as changed (after the window lost its picture).
    void Invalidate() { _valid = false; }

private:
    DrawList _current;
    DrawList _previous;
    bool _valid = false;
    bool _hasPrevious = false;
};

}  // namespace platform
