#include "platform/ui/DrawListTracker.h"

#include <utility>

namespace platform {

bool DrawListTracker::Update(DrawList next) {
    const bool changed = !_valid || next != _current;
    _current = std::move(next);
    _valid = true;
    return changed;
}

}  // namespace platform
