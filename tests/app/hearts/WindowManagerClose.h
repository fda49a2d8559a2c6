#pragma once

#include <string>

// Asks the X window `window` on `display` (":1") to close, as a window manager's close
// button does (WM_DELETE_WINDOW). Apart from the tests, since Xlib's macros clash with
// GoogleTest's names. False when the display or the window cannot be reached.
bool SendWindowManagerClose(const std::string& display, unsigned long window);
