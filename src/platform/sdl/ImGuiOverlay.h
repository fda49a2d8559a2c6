#pragma once

#include <functional>

#include "platform/core/Vector2.h"
#include "platform/sdl/RenderOverlay.h"

union SDL_Event;

namespace platform {

class SdlWindow;

// A Dear ImGui layer over the game, for developer panels. Hidden, it takes no event but
// its toggle key and builds nothing, so the game has the whole pointer. Shown, it takes
// the presses that land on its windows (and the drag and release that follow them);
// every other press, and the pointer's moves outside a drag of its own, go on to the
// game. Its pointer is the one the events carried, so made-up events drive it as real
// ones do.
class ImGuiOverlay : public RenderOverlay {
public:
    struct Content {
        std::function<bool()> isShown;
        // The ImGui windows of one frame.
        std::function<void()> draw;
        // The toggle key went down.
        std::function<void()> toggle;
    };

    ImGuiOverlay(SdlWindow& window, Content content);
    ~ImGuiOverlay() override;
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    // Offered every event before the game; true when the overlay took it.
    bool TakeEvent(const SDL_Event& event);
    // Runs this frame's ImGui frame (input, the content, its draw lists) while shown.
    void BuildFrame();

    bool IsShown() const override;
    void Draw() override;

private:
    // Whether a point in window coordinates lies on one of the last frame's windows.
    bool IsOverWindow(Vector2 point) const;
    bool TakePointer(const SDL_Event& event);
    void Press(Vector2 point);

    SdlWindow* _window;
    Content _content;
    Vector2 _pointer{-1.0f, -1.0f};
    bool _down = false;
    // A press and its release between two frames still count as a press for one frame.
    bool _pressSinceFrame = false;
    // The current press landed on the overlay: its drag and release are the overlay's.
    bool _pressTaken = false;
    // The finger whose press the overlay took, or -1.
    long long _finger = -1;
    bool _built = false;
};

}  // namespace platform
