#pragma once

#include <string_view>

#include "platform/video/VideoScreen.h"

struct SDL_Renderer;

namespace platform {

class SpriteRegistry;

// Video pictures as sprites of the window's renderer: each named sprite is a streaming
// texture of the frame's size, made on the first frame and refilled with every later one.
class SdlVideoScreen : public VideoScreen {
public:
    SdlVideoScreen(SDL_Renderer* renderer, SpriteRegistry& sprites);

    bool Show(std::string_view name, const VideoFrame& frame) override;

private:
    SDL_Renderer* _renderer;
    SpriteRegistry* _sprites;
};

}  // namespace platform
