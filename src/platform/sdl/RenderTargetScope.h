#pragma once

#include <SDL.h>

namespace platform {

// Draws into `target` for as long as it lives, then gives the renderer back its previous
// target and clip.
class RenderTargetScope {
public:
    RenderTargetScope(SDL_Renderer* renderer, SDL_Texture* target);
    ~RenderTargetScope();
    RenderTargetScope(const RenderTargetScope&) = delete;
    RenderTargetScope& operator=(const RenderTargetScope&) = delete;
    // The renderer took the target.
    bool ok() const { return _ok; }

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _previous;
    SDL_Rect _clip{};
    bool _hadClip = false;
    bool _ok = false;
};

}  // namespace platform
