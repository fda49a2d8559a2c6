#pragma once

namespace platform {

// Makes SDL the AppHost's handlers: pages open in the desktop's browser (SDL_OpenURL; a
// failure is logged) and a quit posts SDL's quit event, which ends the frame loop as the
// window's close button does.
void InstallSdlAppHost();

}  // namespace platform
