/*
 * Opens its own connection to the X server, sends the window one WM_PROTOCOLS client message and
 * closes the connection again.
 */
#include "WindowManagerClose.h"

#include <X11/Xlib.h>

bool SendWindowManagerClose(const std::string& displayName, unsigned long window) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return false;
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &close) != 0;
    // Closing the display also sends out what Xlib still has queued, so no separate flush is
    // needed.
    XCloseDisplay(display);
    return sent;
}
