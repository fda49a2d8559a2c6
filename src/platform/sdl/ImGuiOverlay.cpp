/*
 * Passes SDL events and panel content through Dear ImGui, and decides which presses the game sees
 * as well. TakeEvent records the pointer and whether the current press landed on a panel,
 * BuildFrame writes that into ImGui's input and builds the draw lists, and Draw renders them
 * later. Hit tests use windows ImGui knows from earlier frames, so BuildFrame has to run before a
 * press can land on a newly shown panel.
 */
#include "platform/sdl/ImGuiOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <utility>

#include "platform/sdl/FontFinder.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

namespace {

constexpr SDL_Keycode kToggleKey = SDLK_F1;
constexpr float kFontPixels = 16.0f;

}  // namespace

ImGuiOverlay::ImGuiOverlay(SdlWindow& window, Content content)
    : _window(&window), _content(std::move(content)) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of a developer's layout is stored between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    const std::string font = FontFinder::DejaVuSans(false);
    if (font.empty() || io.Fonts->AddFontFromFileTTF(font.c_str(), kFontPixels) == nullptr)
        io.Fonts->AddFontDefault();
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window.window());
    ImGui_ImplSDLRenderer_Init(window.renderer());
}

ImGuiOverlay::~ImGuiOverlay() {
    // The back ends go before the context, because their shutdown uses state that is kept in it.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiOverlay::IsShown() const {
    return _content.isShown && _content.isShown();
}

bool ImGuiOverlay::TakeEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == kToggleKey) {
        // Key repeats are taken without toggling, so holding the key down flips the panels once.
        if (event.key.repeat == 0 && _content.toggle)
            _content.toggle();
        return true;
    }
    if (!IsShown()) {
        // Nothing held over from an earlier showing.
        _down = _pressSinceFrame = _pressTaken = false;
        _finger = -1;
        return false;
    }
    // ImGui is fed while shown whoever ends up with the event; the answer below only settles
    // whether the game gets it.
    ImGui_ImplSDL2_ProcessEvent(&event);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return ImGui::GetIO().WantCaptureKeyboard;
        default:
            return TakePointer(event);
    }
}

bool ImGuiOverlay::TakePointer(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            _pointer = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            return _pressTaken;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT)
                return false;
            Press({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            // The game reads a touch from its finger events, not from SDL's mouse copy.
            return _pressTaken && event.button.which != SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT)
                return false;
            // Read before it is cleared, so a release goes the same way as its press. The mouse
            // copy of a touch leaves the flag alone, and the finger's own release clears it.
            const bool taken = _pressTaken;
            _down = false;
            if (event.button.which != SDL_TOUCH_MOUSEID)
                _pressTaken = false;
            return taken;
        }
        case SDL_MOUSEWHEEL:
            return IsOverWindow(_pointer);
        case SDL_FINGERDOWN: {
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(_window->window(), &width, &height);
            // Finger positions are fractions of the window: 0.25 across a window 800 wide is 200.
            const Vector2 point{event.tfinger.x * static_cast<float>(width),
                                event.tfinger.y * static_cast<float>(height)};
            // One finger is followed at a time; further ones go to the game until it lifts.
            if (_finger >= 0 || !IsOverWindow(point))
                return false;
            _finger = event.tfinger.fingerId;
            _pressTaken = true;
            return true;
        }
        case SDL_FINGERMOTION:
            return event.tfinger.fingerId == _finger;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId != _finger)
                return false;
            _finger = -1;
            _pressTaken = false;
            return true;
        default:
            return false;
    }
}

void ImGuiOverlay::Press(Vector2 point) {
    _pointer = point;
    _down = true;
    _pressSinceFrame = true;
    // While a followed finger holds the press, a mouse press must not overturn its verdict.
    if (_finger < 0)
        _pressTaken = IsOverWindow(point);
}

bool ImGuiOverlay::IsOverWindow(Vector2 point) const {
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    for (const ImGuiWindow* window : context.Windows) {
        if (window->WasActive && !window->Hidden &&
            window->Rect().Contains(ImVec2(point.x, point.y)))
            return true;
    }
    return false;
}

void ImGuiOverlay::BuildFrame() {
    // Cleared first, so that a hidden overlay leaves Draw nothing to render instead of repeating
    // old draw lists.
    _built = false;
    if (!IsShown())
        return;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Set after the back end's NewFrame, which may write the real mouse position, and before
    // ImGui's, which reads it.
    io.MousePos = ImVec2(_pointer.x, _pointer.y);
    io.MouseDown[0] = _down || _pressSinceFrame;
    _pressSinceFrame = false;
    ImGui::NewFrame();
    if (_content.draw)
        _content.draw();
    ImGui::Render();
    _built = true;
}

void ImGuiOverlay::Draw() {
    if (_built)
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace platform
