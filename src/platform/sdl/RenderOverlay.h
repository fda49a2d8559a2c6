#pragma once

namespace platform {

// Something drawn over the interface while it shows, such as a developer overlay.
// While it shows, and in the frame it goes, the renderer draws every frame whole: the
// overlay's pixels are not the draw list's, so a change-only frame would leave them.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual bool IsShown() const = 0;
    // Draws over the frame the renderer just drew, before it is presented.
    virtual void Draw() = 0;
};

}  // namespace platform
