/*
 * Feeds hand-built SDL events to an overlay with one window and checks which ones it claims and
 * which it leaves to the game. The overlay works through callbacks into the fixture, so the tests
 * steer it and see its effects through shared fields. A press is matched against a window that has
 * already been built, so the tests build frames before they send one. The last test renders the
 * overlay and reads the pixels back.
 */
#include "platform/sdl/ImGuiOverlay.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

#include "support/HeadlessWindow.h"

namespace {

constexpr int kWindowWidth = 400;
constexpr int kWindowHeight = 300;
// The overlay's one window: x 20..220, y 20..120.
constexpr float kLeft = 20.0f;
constexpr float kTop = 20.0f;
constexpr float kSide = 200.0f;
constexpr float kHeight = 100.0f;

// Motion and button events keep their position in different members of the SDL_Event union, so the
// type decides which one is filled. The casts drop the fraction: 31.5 becomes 31.
SDL_Event Mouse(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<Sint32>(x);
        event.motion.y = static_cast<Sint32>(y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(x);
        event.button.y = static_cast<Sint32>(y);
    }
    return event;
}

// SDL reports touches as fractions of the window, so pixels are divided by its size: 50, 50
// becomes 0.125, 0.167. The fixed finger id makes a down, its motion and its up one touch.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 7;
    event.tfinger.x = x / kWindowWidth;
    event.tfinger.y = y / kWindowHeight;
    return event;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// An overlay with one window holding a checkbox, shown or hidden by its toggle key.
class ImGuiOverlayTest : public HeadlessWindow {
protected:
    ImGuiOverlayTest() : HeadlessWindow(kWindowWidth, kWindowHeight) {}

    // The base class goes first because `*window` is used here. The callbacks capture `this`, so
    // they read and change the fixture's current fields whenever the overlay calls them.
    void SetUp() override {
        HeadlessWindow::SetUp();
        overlay = std::make_unique<platform::ImGuiOverlay>(
            *window,
            platform::ImGuiOverlay::Content{[this] { return shown; }, [this] { DrawWindow(); },
                                            [this] { shown = !shown; }});
    }

    // The overlay was built on the window, so it is destroyed before the base class tears down.
    void TearDown() override {
        overlay.reset();
        HeadlessWindow::TearDown();
    }

    void DrawWindow() {
        ImGui::SetNextWindowPos({kLeft, kTop});
        ImGui::SetNextWindowSize({kSide, kHeight});
        ImGui::Begin("Panel");
        ImGui::Checkbox("Face up", &checked);
        // These calls describe the last item submitted, so they must directly follow the checkbox.
        // Its centre is where the click test aims.
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        checkbox = {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
        ImGui::End();
    }

    bool Take(const SDL_Event& event) { return overlay->TakeEvent(event); }

    // Shown, with its window built once so presses can find it.
    void ShowBuilt() {
        shown = true;
        overlay->BuildFrame();
        overlay->BuildFrame();
    }

    bool shown = false;
    bool checked = false;
    ImVec2 checkbox{};
    std::unique_ptr<platform::ImGuiOverlay> overlay;
};

TEST_F(ImGuiOverlayTest, HiddenItTakesOnlyItsKeyAndTheGameKeepsThePointer) {
    // Building the window before hiding it means 50, 50 lies where it used to be, so a remembered
    // rectangle would show up as a taken press.
    ShowBuilt();
    shown = false;
    overlay->BuildFrame();

    EXPECT_FALSE(Take(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50)));
    EXPECT_FALSE(Take(Mouse(SDL_MOUSEMOTION, 60, 50)));
    EXPECT_FALSE(Take(Mouse(SDL_MOUSEBUTTONUP, 60, 50)));
    EXPECT_FALSE(Take(Finger(SDL_FINGERDOWN, 50, 50)));
    EXPECT_FALSE(Take(Key(SDLK_ESCAPE)));
    EXPECT_FALSE(overlay->IsShown());

    EXPECT_TRUE(Take(Key(SDLK_F1)));
    EXPECT_TRUE(overlay->IsShown());
    // A held key repeats: the menu does not flicker.
    EXPECT_TRUE(Take(Key(SDLK_F1, true)));
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_TRUE(Take(Key(SDLK_F1)));
    EXPECT_FALSE(overlay->IsShown());
}

TEST_F(ImGuiOverlayTest, ShownItTakesThePressesOnItsWindowAndWhatFollowsThem) {
    ShowBuilt();
    // Motion with no button held stays with the game even over the window; the press decides who
    // owns the drag.
    EXPECT_FALSE(Take(Mouse(SDL_MOUSEMOTION, 50, 50)));
    EXPECT_TRUE(Take(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50)));
    // Dragged off its window: still its drag.
    EXPECT_TRUE(Take(Mouse(SDL_MOUSEMOTION, 300, 250)));
    EXPECT_TRUE(Take(Mouse(SDL_MOUSEBUTTONUP, 300, 250)));

    EXPECT_FALSE(Take(Mouse(SDL_MOUSEBUTTONDOWN, 300, 250)));
    // Dragged onto its window: still the game's.
    EXPECT_FALSE(Take(Mouse(SDL_MOUSEMOTION, 50, 50)));
    EXPECT_FALSE(Take(Mouse(SDL_MOUSEBUTTONUP, 50, 50)));
}

TEST_F(ImGuiOverlayTest, ShownItTakesTheTouchesOnItsWindowOnly) {
    ShowBuilt();
    EXPECT_TRUE(Take(Finger(SDL_FINGERDOWN, 50, 50)));
    EXPECT_TRUE(Take(Finger(SDL_FINGERMOTION, 300, 250)));
    EXPECT_TRUE(Take(Finger(SDL_FINGERUP, 300, 250)));
    EXPECT_FALSE(Take(Finger(SDL_FINGERDOWN, 300, 250)));
    EXPECT_FALSE(Take(Finger(SDL_FINGERUP, 300, 250)));
}

TEST_F(ImGuiOverlayTest, AClickMadeOfEventsReachesTheWidgetUnderIt) {
    ShowBuilt();
    // A press and its release between two frames still click.
    Take(Mouse(SDL_MOUSEBUTTONDOWN, checkbox.x, checkbox.y));
    Take(Mouse(SDL_MOUSEBUTTONUP, checkbox.x, checkbox.y));
    // Two frames leave room for the press to be handled in one and the release in the next.
    overlay->BuildFrame();
    overlay->BuildFrame();
    EXPECT_TRUE(checked);

    // This click has a frame between its press and release. It unticks the box, so false proves it
    // landed.
    Take(Mouse(SDL_MOUSEBUTTONDOWN, checkbox.x, checkbox.y));
    overlay->BuildFrame();
    Take(Mouse(SDL_MOUSEBUTTONUP, checkbox.x, checkbox.y));
    overlay->BuildFrame();
    EXPECT_FALSE(checked);
}

TEST_F(ImGuiOverlayTest, ItsPictureGoesOverTheFrame) {
    ShowBuilt();
    SDL_SetRenderDrawColor(window->renderer(), 0, 0, 0, 255);
    SDL_RenderClear(window->renderer());
    overlay->Draw();
    const platform::Pixels pixels = window->ReadPixels();
    // 100, 100 lies inside the overlay's window and 300, 250 outside it, where the black frame
    // must show through.
    EXPECT_FALSE(ColorNear(pixels.At(100, 100), {0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(ColorNear(pixels.At(300, 250), {0.0f, 0.0f, 0.0f, 1.0f}));
}

}  // namespace
