#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/core/Vector2.h"

union SDL_Event;

namespace platform {

class SdlWindow;
struct PointerInput;

// What the window asked of the frame loop while its events were read.
struct WindowEvents {
    // The window was closed.
    bool quit = false;
    // The picture must be drawn again: the window was exposed or changed size.
    bool redraw = false;
    // The renderer lost its drawn textures (render targets, or all of them when its
    // device was reset, as when a phone's graphics context goes away): paint them again.
    bool texturesLost = false;
    // The last focus change of these events: gained (true) or lost; none when unchanged.
    std::optional<bool> focus;
    // The last change of being in the background (minimised, or a phone's app sent away).
    std::optional<bool> background;
};

// Feeds SDL's events into the pointer input: the left mouse button and the first finger
// are one pointer (the mouse events SDL makes up from touches are ignored, so a touch
// counts once); Escape and the Android back key are the back key. Positions become
// screen points: pixels from the lower-left corner, y up. A change of size goes to
// Screen.
class SdlInput {
public:
    explicit SdlInput(SdlWindow& window);

    // Offered each polled event first; an event it returns true for goes no further (an
    // overlay's own input).
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) {
        _filter = std::move(filter);
    }

    // Reads every pending event.
    WindowEvents Poll(PointerInput& input);
    // Gives the processor back until an event is pending (left for the next Poll) or
    // `seconds` have passed; returns at once for 0 or less. True when an event came.
    bool WaitForEvent(double seconds);
    // One event; exposed so tests can feed made-up events.
    void Handle(const SDL_Event& event, PointerInput& input, WindowEvents& events);

private:
    // Window coordinates (top-left origin) to a screen point, scaled for high-DPI.
    Vector2 ToScreenPoint(float windowX, float windowY) const;
    // Touch coordinates (0 to 1 across the window) to a screen point.
    Vector2 FingerToScreenPoint(float x, float y) const;
    void Press(PointerInput& input, Vector2 position);

    SdlWindow* _window;
    std::function<bool(const SDL_Event&)> _filter;
    // The finger that drives the pointer, or -1.
    long long _finger = -1;
};

}  // namespace platform
