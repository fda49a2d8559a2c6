#pragma once

#include "platform/ui/DrawList.h"

namespace platform {

// Remembers the last frame's draw list so that a renderer draws only frames that differ:
// an idle table costs nothing to redraw.
class DrawListTracker {
public:
    // Keeps `next` and returns whether it differs from the previous list (the first list
    // always counts as changed).
    bool Update(DrawList next);
    const DrawList& current() const { return _current; }
    // Forces the next Update to count as changed (after the window lost its picture).
    void Invalidate() { _valid = false; }

private:
    DrawList _current;
    bool _valid = false;
};

}  // namespace platform
