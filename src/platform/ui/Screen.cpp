/*
 * Sets and restores the shared window size; SetSize leaves the safe area as it was.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace platform {

void Screen::SetSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

void Screen::Reset() {
    _width = kDefaultWidth;
    _height = kDefaultHeight;
    _safeArea = {};
}

}  // namespace platform
