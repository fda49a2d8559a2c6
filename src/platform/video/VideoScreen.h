#pragma once

#include <string_view>

#include "platform/video/VideoFrame.h"

namespace platform {

// Where video players put their pictures: the renderer keeps each frame as a named
// sprite, which an image then shows. One screen is installed at a time; without one
// (tests, the simulator) players decode their frames and show nothing.
class VideoScreen {
public:
    // A screen that goes away takes itself out, so no player draws on it afterwards.
    virtual ~VideoScreen() {
        if (_installed == this)
            _installed = nullptr;
    }

    // Makes `frame` the picture of the sprite `name` (creating or resizing it). False
    // when the picture could not be made.
    virtual bool Show(std::string_view name, const VideoFrame& frame) = 0;

    // The installed screen, or null.
    static VideoScreen* Installed() { return _installed; }
    // Null takes the screen away.
    static void Install(VideoScreen* screen) { _installed = screen; }

private:
    static inline VideoScreen* _installed = nullptr;
};

}  // namespace platform
