/*
 * Switches the renderer to another target and, on destruction, puts back the saved target first
 * and its clip second.
 */
#include "platform/sdl/RenderTargetScope.h"

namespace platform {

RenderTargetScope::RenderTargetScope(SDL_Renderer* renderer, SDL_Texture* target)
    : _renderer(renderer), _previous(SDL_GetRenderTarget(renderer)) {
    // Read before the switch, because the clip belongs to the current target.
    SDL_RenderGetClipRect(renderer, &_clip);
    _hadClip = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    _ok = SDL_SetRenderTarget(renderer, target) == 0;
}

RenderTargetScope::~RenderTargetScope() {
    SDL_SetRenderTarget(_renderer, _previous);
    SDL_RenderSetClipRect(_renderer, _hadClip ? &_clip : nullptr);
}

}  // namespace platform
