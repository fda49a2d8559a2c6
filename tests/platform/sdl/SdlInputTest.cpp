/*
 * Feeds SDL events to SdlInput and checks the pointer state and window requests that come out. The
 * table test builds events by hand and passes each row in order through Handle, as the events of a
 * single frame, with fresh input and state per row. The other tests go through SDL's real queue
 * with Poll and WaitForEvent on a headless window. SdlInput also sets the global Screen size, so
 * tests that poll reset it afterwards.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/PointerInput.h"
#include "platform/ui/Screen.h"
#include "support/HeadlessWindow.h"
#include "support/NamedCase.h"

namespace {

using platform::PointerInput;
using platform::Vector2;
using testsupport::PrintTo;

// SDL_Event is a union, and motion and button events keep their position in different members, so
// the type decides which one is filled. A `which` of SDL_TOUCH_MOUSEID marks a mouse event that
// SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.which = which;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// SDL gives finger positions as fractions of the window, not pixels: (0.5, 0.25) in a 200 x 120
// window is window point (100, 30), which is screen point (100, 90).
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A nonzero repeat marks a key-down that the system sends again while the key is held.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// The windowEvent matters only when the type is SDL_WINDOWEVENT.
SDL_Event Simple(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    return event;
}

// The events of one frame and what they should leave behind. The flags default to false, so a row
// names them only up to the last one it expects to be set.
struct InputCase {
    std::string name;
    std::vector<SDL_Event> events;
    PointerInput expected;
    bool quit = false;
    bool redraw = false;
    bool texturesLost = false;
};

class SdlInputEvents : public HeadlessWindow, public testing::WithParamInterface<InputCase> {};

// The window is 200 x 120: window y 20 is screen y 100.
TEST_P(SdlInputEvents, BecomeThePointerAndWindowRequests) {
    // A new SdlInput for each row, since it remembers which finger it follows from one event to
    // the next.
    platform::SdlInput sdlInput(*window);
    PointerInput input;
    platform::WindowEvents events;
    for (const SDL_Event& event : GetParam().events)
        sdlInput.Handle(event, input, events);
    const PointerInput& expected = GetParam().expected;
    EXPECT_FLOAT_EQ(input.position.x, expected.position.x);
    EXPECT_FLOAT_EQ(input.position.y, expected.position.y);
    EXPECT_EQ(input.pressed, expected.pressed);
    EXPECT_EQ(input.pressBegan, expected.pressBegan);
    EXPECT_EQ(input.backKeyWentDown, expected.backKeyWentDown);
    EXPECT_EQ(events.quit, GetParam().quit);
    EXPECT_EQ(events.redraw, GetParam().redraw);
    EXPECT_EQ(events.texturesLost, GetParam().texturesLost);
}

// Expected pointers list position, pressed, pressBegan and backKeyWentDown; the flags after them
// are quit, redraw and texturesLost. Screen y is 120 minus window y, so a click at y 40 is
// expected at 80, and a finger at the bottom edge (y 1.0) at 0.
INSTANTIATE_TEST_SUITE_P(
    Events, SdlInputEvents,
    testing::Values(
        InputCase{"MouseMoveFlipsYUp", {Mouse(SDL_MOUSEMOTION, 10, 20)}, {{10, 100}}},
        InputCase{"LeftButtonDownPresses",
                  {Mouse(SDL_MOUSEBUTTONDOWN, 30, 40)},
                  {{30, 80}, true, true, false}},
        // The press began this frame even though it has already ended.
        InputCase{"QuickClickStillShowsThePressBegan",
                  {Mouse(SDL_MOUSEBUTTONDOWN, 30, 40), Mouse(SDL_MOUSEBUTTONUP, 32, 40)},
                  {{32, 80}, false, true, false}},
        InputCase{"RightButtonIsNotThePointer",
                  {Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, 0, SDL_BUTTON_RIGHT)},
                  {}},
        InputCase{"MouseMadeUpFromATouchIsIgnored",
                  {Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_TOUCH_MOUSEID),
                   Mouse(SDL_MOUSEMOTION, 50, 60, SDL_TOUCH_MOUSEID)},
                  {}},
        InputCase{"FingerDownPressesAtItsPlace",
                  {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)},
                  {{100, 90}, true, true, false}},
        InputCase{"SecondFingerIsIgnored",
                  {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
                   Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 8, 0.2f, 0.2f)},
                  {{100, 90}, true, true, false}},
        InputCase{"FirstFingerUpReleases",
                  {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
                   Finger(SDL_FINGERUP, 7, 0.25f, 0.5f)},
                  {{50, 60}, false, true, false}},
        InputCase{"NextTouchAfterTheFirstEndedIsFollowed",
                  {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
                   Finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f)},
                  {{0, 0}, true, true, false}},
        InputCase{"EscapeIsTheBackKey", {Key(SDLK_ESCAPE)}, {{}, false, false, true}},
        InputCase{"AndroidBackIsTheBackKey", {Key(SDLK_AC_BACK)}, {{}, false, false, true}},
        InputCase{"HeldEscapeRepeatsAreNotNewPresses", {Key(SDLK_ESCAPE, 1)}, {}},
        InputCase{"OtherKeysAreNotTheBackKey", {Key(SDLK_SPACE)}, {}},
        InputCase{"ClosingTheWindowQuits", {Simple(SDL_QUIT)}, {}, true},
        InputCase{"LostRenderTargetsArePaintedAndDrawnAgain",
                  {Simple(SDL_RENDER_TARGETS_RESET)},
                  {},
                  false,
                  true,
                  true},
        InputCase{"ResetRendererPaintsAndDrawsAgain",
                  {Simple(SDL_RENDER_DEVICE_RESET)},
                  {},
                  false,
                  true,
                  true},
        InputCase{"ExposedWindowIsDrawnAgain",
                  {Simple(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED)},
                  {},
                  false,
                  true}),
    [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// The resize reaches SdlInput through SDL's queue, so Screen changes only with the Poll. Before
// that it already has the window's starting size.
TEST_F(HeadlessWindow, ResizedWindowSetsTheScreenSizeAndAsksForARedraw) {
    platform::SdlInput sdlInput(*window);
    EXPECT_EQ(platform::Screen::width(), kWidth);
    EXPECT_EQ(platform::Screen::height(), kHeight);
    SDL_SetWindowSize(window->window(), 300, 400);
    PointerInput input;
    const platform::WindowEvents events = sdlInput.Poll(input);
    EXPECT_TRUE(events.redraw);
    EXPECT_EQ(platform::Screen::width(), 300);
    EXPECT_EQ(platform::Screen::height(), 400);
    // Screen is global; without the reset later tests would start at 300 x 400.
    platform::Screen::Reset();
}

// The wait ends at once for an event already queued and leaves it for Poll to read.
TEST_F(HeadlessWindow, WaitForEventLeavesThePendingEventToPoll) {
    platform::SdlInput sdlInput(*window);
    PointerInput input;
    // Empties the queue of events left from the window's creation; any of them would end the wait
    // of 0 seconds below with true.
    sdlInput.Poll(input);
    EXPECT_FALSE(sdlInput.WaitForEvent(0.0));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // The 60 seconds are only an upper limit: a wait that overlooked the queued event would hold
    // the test up for a minute.
    EXPECT_TRUE(sdlInput.WaitForEvent(60.0));
    EXPECT_TRUE(sdlInput.Poll(input).quit);
    platform::Screen::Reset();
}

}  // namespace
