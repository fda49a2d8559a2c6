#pragma once

#include "platform/ui/Rect.h"

namespace platform {

// The window's drawable size in pixels and the part of it free of cut-outs, both set by
// the window backend (and by tests). Screen points are pixels from the lower-left
// corner, y up.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width() { return _width; }
    static int height() { return _height; }
    // A zero rectangle when the platform reports none (no cut-outs known).
    static Rect safeArea() { return _safeArea; }

    // Sizes below one pixel are raised to one, so ratios stay defined.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area) { _safeArea = area; }
    // Back to the default portrait size with no safe area.
    static void Reset();

private:
    static inline int _width = kDefaultWidth;
    static inline int _height = kDefaultHeight;
    static inline Rect _safeArea{};
};

}  // namespace platform
