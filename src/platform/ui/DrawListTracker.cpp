/*
 * Compares each new draw list with the current one and shifts the lists along only on a change.
 */
#include "platform/ui/DrawListTracker.h"

#include <utility>

namespace platform {

bool DrawListTracker::Update(DrawList next) {
    if (_valid && next == _current)
        return false;
    // After Invalidate the old list still moves to _previous, but this flag hides it.
    _hasPrevious = _valid;
    _previous = std::exchange(_current, std::move(next));
    _valid = true;
    return true;
}

}  // namespace platform
