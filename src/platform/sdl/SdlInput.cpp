/*
 * Translates SDL's event queue into one pointer and a set of window flags. Poll empties the queue,
 * offering each event to the optional filter and passing the rest to Handle, which updates the
 * caller's PointerInput and the returned WindowEvents. Mouse and touch feed the same pointer, with
 * positions converted to pixels counted from the bottom left. _finger carries the tracked touch
 * from one Poll to the next, and Screen is kept at the window's pixel size.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <cmath>
#include <string_view>

#include "platform/sdl/SdlWindow.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Screen.h"

namespace platform {

// Sets the screen size at once, as the handler below does so only when the size changes.
SdlInput::SdlInput(SdlWindow& window) : _window(&window) {
    Screen::SetSize(window.pixelWidth(), window.pixelHeight());
}

WindowEvents SdlInput::Poll(PointerInput& input) {
    WindowEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // A filter that returns true has used up the event, which then changes neither the pointer
        // nor the window flags.
        if (!_filter || !_filter(event))
            Handle(event, input, events);
    }
    return events;
}

bool SdlInput::WaitForEvent(double seconds) {
    // With a null pointer SDL only reports whether an event is waiting and leaves it queued for
    // Poll.
    if (SDL_PollEvent(nullptr) != 0)
        return true;
    // Waits under half a millisecond round to 0 and return without sleeping.
    const int milliseconds = static_cast<int>(std::lround(seconds * 1000.0));
    if (milliseconds <= 0)
        return false;
    // Drivers without a display have no input to wait for, and SDL would look for some
    // every millisecond: a plain sleep is the same wait without the polling.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name == "dummy" || name == "offscreen") {
        SDL_Delay(static_cast<Uint32>(milliseconds));
        return SDL_PollEvent(nullptr) != 0;
    }
    return SDL_WaitEventTimeout(nullptr, milliseconds) != 0;
}

// Mouse positions come in window units with y down, which differ from pixels on high-density
// displays. In an 800 x 600 window of 1600 x 1200 pixels, (100, 50) scales to (200, 100) and flips
// to (200, 1100). A window side of 0 uses scale 1 to avoid dividing by zero.
Vector2 SdlInput::ToScreenPoint(float windowX, float windowY) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_window->window(), &windowWidth, &windowHeight);
    const float pixelWidth = static_cast<float>(_window->pixelWidth());
    const float pixelHeight = static_cast<float>(_window->pixelHeight());
    const float scaleX = windowWidth > 0 ? pixelWidth / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? pixelHeight / static_cast<float>(windowHeight) : 1.0f;
    return {windowX * scaleX, pixelHeight - windowY * scaleY};
}

// Touch positions are fractions of the window, so they need no window size: (0.25, 0.25) on 1600 x
// 1200 pixels gives (400, 900).
Vector2 SdlInput::FingerToScreenPoint(float x, float y) const {
    const float pixelWidth = static_cast<float>(_window->pixelWidth());
    const float pixelHeight = static_cast<float>(_window->pixelHeight());
    return {x * pixelWidth, pixelHeight - y * pixelHeight};
}

void SdlInput::Press(PointerInput& input, Vector2 position) {
    input.position = position;
    input.pressed = true;
    // A release leaves this flag set, so a press and release within one Poll still show that a
    // press began.
    input.pressBegan = true;
}

void SdlInput::Handle(const SDL_Event& event, PointerInput& input, WindowEvents& events) {
    switch (event.type) {
        case SDL_QUIT:
            // Flags start fresh with each Poll; when opposite events arrive in one, such as focus
            // lost and gained, the later one wins.
            events.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Screen::SetSize(_window->pixelWidth(), _window->pixelHeight());
                events.redraw = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                events.redraw = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                events.focus = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                events.focus = false;
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                events.background = true;
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                events.background = false;
            }
            break;
        // A phone's app going to the background and coming back.
        case SDL_APP_WILLENTERBACKGROUND:
            events.background = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            events.background = false;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            events.texturesLost = true;
            events.redraw = true;
            break;
        case SDL_KEYDOWN:
            // Holding the key down sends repeats, which are ignored so that one press counts once.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                input.backKeyWentDown = true;
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. They are skipped here and in
            // the button cases, because the finger cases handle the same touch.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.position = ToScreenPoint(static_cast<float>(event.motion.x),
                                               static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Press(input, ToScreenPoint(static_cast<float>(event.button.x),
                                           static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                input.position = ToScreenPoint(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y));
                input.pressed = false;
            }
            break;
        case SDL_FINGERDOWN:
            // The first finger down drives the pointer; others are ignored until it lifts and
            // _finger returns to -1.
            if (_finger < 0) {
                _finger = event.tfinger.fingerId;
                Press(input, FingerToScreenPoint(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.fingerId == _finger) {
                input.position = FingerToScreenPoint(event.tfinger.x, event.tfinger.y);
                if (event.type == SDL_FINGERUP) {
                    input.pressed = false;
                    _finger = -1;
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace platform
