/*
 * Hands AppHost two functions built on SDL, one to open a page and one to queue a quit event; both
 * log a warning when SDL refuses.
 */
#include "platform/sdl/SdlAppHost.h"

#include <SDL.h>

#include <string>

#include "platform/core/AppHost.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

bool OpenInBrowser(std::string_view url) {
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) == 0)
        return true;
    Log::Warning("Could not open " + address + " in the browser: " + SDL_GetError());
    return false;
}

void PostQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    if (SDL_PushEvent(&event) < 0)
        Log::Warning(std::string("Could not post the quit event: ") + SDL_GetError());
}

}  // namespace

void InstallSdlAppHost() {
    AppHost::Install({OpenInBrowser, PostQuit});
}

}  // namespace platform
